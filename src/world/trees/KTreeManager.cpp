/*
 * Ten times a second, Compute looks at how far the camera is from the whole area, then at the
 * trees that are due, and shows or takes back their imposters. Show and TakeBack are the two
 * places that change TreeGo, and they move treesAvailables with it, so the count stays equal to
 * the imposters still free.
 */
#include "world/trees/KTreeManager.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/Time.h"

namespace torvane {

namespace {

using KTreeManagerSettings::OffDistance;

/// Faster than any camera, in m/s: something this far off needs no look for a second.
constexpr float ClosingSpeed = 1000;
constexpr float SolidDistance = 50, TreeExtent = 10;

} // namespace

void KTreeManager::OnStart() {
    CallEvery("Compute", 0, 0.1f, [this] { Compute(); });
}

void KTreeManager::Compute() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Viewpoint view(*camera);
    const Vec3 eye = view.Eye;
    const float now = Time::SinceSceneLoad();
    if (nextExecutionTime < now) CheckArea(Distance(Object().Position(), eye), now);
    if (!activated) return;

    for (KTreeData& tree : Trees) {
        // While the pool is empty a hidden tree is skipped without a new time, so it stays due and
        // gets the next free imposter.
        if (tree.NextExecutionTime >= now || (!tree.TreeGo && treesAvailables == 0)) continue;
        const Vec3 offset = tree.WorldPosition - eye;
        const float distance = Length(offset);
        // A tree 2000 m off is due again in 2 s, while one at 40 m is due after 0.04 s and so at
        // each run.
        tree.NextExecutionTime = now + distance / ClosingSpeed;
        if (distance > OffDistance || !view.Sees({offset - TreeExtent, offset + TreeExtent})) TakeBack(tree);
        else if (!tree.TreeGo) Show(tree);
        else tree.TreeGo->Get<Collider>()->SetEnabled(distance < SolidDistance);
    }
}

void KTreeManager::CheckArea(float distance, float now) {
    // At 16000 m with a Range of 6000 the next look is 10 s away. Inside the Range the time has
    // already passed, so each run looks.
    nextExecutionTime = now + (distance - Range) / ClosingSpeed;
    activated = distance < Range + OffDistance;
    if (!activated)
        for (KTreeData& tree : Trees) TakeBack(tree);
}

void KTreeManager::Show(KTreeData& tree) {
    tree.TreeGo = &Object().BuildChild("Tree", [&](SceneObject& imposter) {
        ImposterPrefab(imposter);
        imposter.SetPosition(tree.WorldPosition);
        imposter.SetEulerAngles(tree.EulerAngles);
        imposter.Get<MeshRenderer>()->Surface = tree.Material;
    });
    --treesAvailables;
}

void KTreeManager::TakeBack(KTreeData& tree) {
    if (!tree.TreeGo) return;
    std::exchange(tree.TreeGo, nullptr)->Destroy();
    ++treesAvailables;
}

} // namespace torvane

/*
 * Builds glowing lamps and shows or hides them by where the main camera looks. Both halo
 * behaviours update once when enabled, then repeat on a named timer that they cancel when
 * disabled. They compare only the two forward axes, so the camera's position plays no part.
 */
#include "airports/AirportHalos.h"

#include "engine/render/Camera.h"
#include "engine/render/Halo.h"
#include "engine/scene/SceneObject.h"
#include "navigation/lights/LightsGroup.h"

#include <random>

namespace torvane {
namespace {

constexpr std::string_view Timer = "UpdateEvery";

/// How much the main camera looks along the object's forward: 1 straight along, −1 straight against.
double Facing(const SceneObject& object) {
    const Camera* camera = Camera::Main();
    // Without a camera the result counts as sideways, so both behaviours hide their objects.
    if (!camera) return 0;
    return double(Dot(camera->Object().Forward(), object.Forward()));
}

} // namespace

SceneObject& KalvexHaloGenerator::CreateHaloObject(SceneObject& parent, std::span<const KalvexHaloDef> halos) {
    SceneObject& object = parent.AddChild("KalvexHalo");
    object.Add<LightsGroup>(0);
    Halo& glow = object.Add<Halo>();
    for (const KalvexHaloDef& halo : halos) glow.AddLamp(halo.position, halo.color, halo.size, halo.row);
    return object;
}

void DirectionalHalo::OnEnable() {
    UpdateEvery();
    CallEvery(Timer, updateEvery, updateEvery, [this] { UpdateEvery(); });
}

void DirectionalHalo::OnDisable() {
    CancelCall(Timer);
}

void DirectionalHalo::UpdateEvery() {
    const double facing = Facing(Object());
    if (forwardGroup) forwardGroup->SetActive(facing > 0.25);
    if (backwardGroup) backwardGroup->SetActive(facing < -0.25);
}

void FlashingHalo::OnEnable() {
    // One generator with a fixed seed serves every flash. The jitter runs from 0 to 0.0198 s, so
    // flashes with equal periods can drift apart.
    static std::minstd_rand random(7);
    const float jitter = float(std::uniform_int_distribution(0, 99)(random)) / 5000;
    UpdateEvery();
    CallEvery(Timer, updateEvery + jitter, updateEvery + jitter, [this] { UpdateEvery(); });
}

void FlashingHalo::OnDisable() {
    CancelCall(Timer);
}

void FlashingHalo::UpdateEvery() {
    // The step advances even while the flash is hidden, so its rhythm does not depend on the
    // camera.
    if (++position >= numberOfStep) position = 0;
    if (!RenderTarget) return;
    if (Facing(Object()) >= -0.2) return RenderTarget->SetActive(false);
    RenderTarget->SetActive(true);
    // With 3 steps, positions 0, 1 and 2 give `from`, the middle and `to`; a single step divides
    // by 1 rather than 0 and stays at `from`.
    RenderTarget->SetLocalPosition(from + (to - from) * (float(position) / float(std::max(1, numberOfStep - 1))));
}

} // namespace torvane

/*
 * Picks out the renderers that stand too small in a view to be drawn. A group merges its
 * renderers' boxes into one in its own object's frame, and Culled compares that box's apparent
 * height with the group's threshold. Only groups between OnEnable and OnDisable are in the roster
 * that Culled walks. Nothing here refreshes the box when a renderer moves or changes, so
 * RecalculateBounds must then be called again.
 */
#include "engine/render/LODGroup.h"

#include "engine/render/Camera.h"
#include "engine/render/Roster.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/SceneObject.h"

namespace torvane {

namespace {

/// `box`, in the frame of `from`, as a box in the frame of `to`.
Bounds Reframed(const Bounds& box, const SceneObject& from, const SceneObject& to) {
    Bounds framed;
    // The bits of `corner` choose between Max and Min: 5, binary 101, takes Max.x, Min.y and
    // Max.z. All eight are needed, since after a turn a different corner may lie outermost.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point((corner & 1 ? box.Max : box.Min).x, (corner & 2 ? box.Max : box.Min).y,
                         (corner & 4 ? box.Max : box.Min).z);
        framed.Include(to.InverseTransformPoint(from.TransformPoint(point)));
    }
    return framed;
}

} // namespace

void LODGroup::GatherRenderers() {
    Renderers.clear();
    for (Renderer* renderer : Object().GetAllInChildren<Renderer>(Search::IncludeInactive))
        Renderers.emplace_back(renderer);
    RecalculateBounds();
}

void LODGroup::RecalculateBounds() {
    LocalBounds = {};
    for (const Renderer* renderer : Renderers) {
        if (!renderer) continue;
        const Bounds own = renderer->LocalBounds();
        if (own.IsEmpty()) continue;
        const Bounds framed = Reframed(own, renderer->Object(), Object());
        LocalBounds.Include(framed.Min);
        LocalBounds.Include(framed.Max);
    }
}

float LODGroup::RelativeHeight(const Camera& camera, const Viewpoint& view) const {
    // An infinite height passes any finite threshold, which keeps an empty group drawn.
    if (LocalBounds.IsEmpty()) return INFINITY;
    const Transform::DrawnPose pose = Object().Drawn();
    const Vec3 scale(Length(pose.Basis[0]), Length(pose.Basis[1]), Length(pose.Basis[2]));
    const Vec3 sides = LocalBounds.Size();
    // The longest side and the largest scale may belong to different axes: sides 2, 4, 1 scaled by
    // 3, 1, 1 give 12. The size may thus come out too large, but not too small.
    const float size = std::max({sides.x, sides.y, sides.z}) * std::max({scale.x, scale.y, scale.z});
    const Vec3 center = view.ModelMatrix(pose) * Vec4(LocalBounds.Center(), 1);
    // An orthographic view's half height is the same at any distance.
    const float distance = camera.Orthographic ? 1 : Length(center);
    // A size of 2 at distance 10 with a half height of 0.5 gives 0.2, which is culled at the
    // default threshold of 0.3.
    return size / (2 * distance * view.HalfSize.y);
}

std::unordered_set<const Renderer*> LODGroup::Culled(const Camera& camera, const Viewpoint& view) {
    std::unordered_set<const Renderer*> culled;
    for (const LODGroup* group : Roster<LODGroup>::All()) {
        if (group->RelativeHeight(camera, view) >= group->ScreenRelativeHeight) continue;
        // A renderer listed in several groups is culled as soon as one of them is too small.
        for (const Renderer* renderer : group->Renderers)
            if (renderer) culled.insert(renderer);
    }
    return culled;
}

void LODGroup::OnEnable() {
    Roster<LODGroup>::Enter(*this);
}

void LODGroup::OnDisable() {
    Roster<LODGroup>::Leave(*this);
}

} // namespace torvane

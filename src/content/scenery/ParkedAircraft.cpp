/*
 * Draws many placed meshes through one component, testing each against the sight limit by itself,
 * while its bounds cover them all.
 */
#include "content/scenery/ParkedAircraft.h"

#include "engine/render/Camera.h"
#include "engine/render/Viewpoint.h"
#include "engine/render/gl/MeshBuffers.h"

namespace torvane {

void ParkedAircraft::Submit(DrawList& list) {
    if (!Surface || (!Mirrored && list.Viewer().MirrorHeight)) return;
    const Transform::DrawnPose object = Object().Drawn();
    for (const auto& [model, pose] : Spots) {
        const Mat3 turn(pose);
        // The offset is turned into the world in floats and only then added to the
        // double-precision position, so places far from the origin keep their accuracy.
        const Transform::DrawnPose drawn{object.Position + glm::dvec3(object.Basis * Vec3(pose[3])),
                                         object.Rotation * glm::quat_cast(turn), object.Basis * turn};
        // An infinite limit skips the box work; past a finite one only this spot is dropped, and
        // the loop goes on.
        if (std::isfinite(MaxDistance) &&
            DistanceTo(Transformed(MeshBuffers::BoundsOf(*model), list.View().ModelMatrix(drawn))) > MaxDistance)
            continue;
        list.Add(*model, *Surface, drawn, Order);
    }
}

Bounds ParkedAircraft::LocalBounds() const {
    Bounds all;
    for (const auto& [model, pose] : Spots) {
        const Bounds placed = Transformed(MeshBuffers::BoundsOf(*model), pose);
        // An empty box has no real corners to add; with no spots, `all` stays as constructed.
        if (placed.IsEmpty()) continue;
        all.Include(placed.Min);
        all.Include(placed.Max);
    }
    return all;
}

} // namespace torvane

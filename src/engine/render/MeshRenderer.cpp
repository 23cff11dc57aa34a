/*
 * Submits the mesh unless a missing part, a mirrored view or the distance range rules it out.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Viewpoint.h"
#include "engine/render/gl/MeshBuffers.h"
#include "engine/scene/SceneObject.h"

namespace torvane {

void MeshRenderer::Submit(DrawList& list) {
    if (!Geometry || !Surface || (!Mirrored && list.Viewer().MirrorHeight)) return;
    const Transform::DrawnPose pose = Object().Drawn();
    // The default range, 0 to infinity, skips the work on the bounds.
    if (std::isfinite(MaxDistance) || MinDistance > 0) {
        // The view's model matrix puts the eye at the origin, so this measures from the eye to the
        // box, not to the object's own position.
        const float distance = DistanceTo(Transformed(MeshBuffers::BoundsOf(*Geometry), list.View().ModelMatrix(pose)));
        if (distance > MaxDistance || distance < MinDistance) return;
    }
    list.Add(*Geometry, *Surface, pose, Order);
}

Bounds MeshRenderer::LocalBounds() const {
    return Geometry ? MeshBuffers::BoundsOf(*Geometry) : Bounds();
}

} // namespace torvane

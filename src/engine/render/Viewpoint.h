#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Transform.h"

#include <array>

namespace torvane {

class Camera;

/// Where a camera stands in this frame and what it can see. Its matrices and boxes are in eye space: the world's axes
/// with the origin at the eye, which keeps nearby things steady however far they are from the world's origin.
class Viewpoint {
public:
    explicit Viewpoint(const Camera& viewer);

    glm::dvec3 Eye;
    /// The camera's right, up and forward; left for right in a mirror.
    Mat3 Axes;
    /// Half the view's width and height: one unit ahead, or anywhere if orthographic.
    Vec2 HalfSize;

    Mat4 ModelMatrix(const Transform::DrawnPose& pose) const;
    bool Sees(const Bounds& box) const;
    /// Depth is reversed: 1 at `nearClip`, and `farDepth` at `farClip`, which may be infinite in perspective.
    Mat4 ViewProjection(float nearClip, float farClip, float farDepth) const;

private:
    const Camera& camera;
    std::array<Vec4, 6> planes;
};

/// The box around a transformed box.
Bounds Transformed(const Bounds& box, const Mat4& transform);
/// 0 from inside.
float DistanceTo(const Bounds& box, Vec3 point = {});

} // namespace torvane

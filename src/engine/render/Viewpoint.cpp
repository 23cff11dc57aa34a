/*
 * Fixes a camera's eye, axes and six view planes once, at construction; the matrices and the box
 * test then work from these, relative to the eye. The camera is held by reference and read again
 * for each projection, so it must outlive the viewpoint.
 */
#include "engine/render/Viewpoint.h"

#include "engine/render/Camera.h"

namespace torvane {

Viewpoint::Viewpoint(const Camera& viewer) : camera(viewer) {
    const Transform::DrawnPose pose = camera.Object().Drawn();
    Eye = pose.Position;
    Axes = glm::mat3_cast(pose.Rotation);
    if (camera.MirrorHeight) {
        Eye.y = 2 * *camera.MirrorHeight - Eye.y;
        // Flipping one coordinate of all three axes reverses handedness, and so the winding of
        // triangles on screen.
        for (int axis = 0; axis < 3; ++axis) Axes[axis].y *= -1;
    }
    const float halfHeight =
        camera.Orthographic ? camera.OrthographicSize : std::tan(camera.FieldOfView / 2 * DegToRad);
    HalfSize = {halfHeight * camera.Aspect(), halfHeight};

    const auto side = [&](int axis, float sign) {
        // A plane keeps points where dot(normal, point) + w >= 0. Perspective sides pass through
        // the eye, so their w is 0.
        return camera.Orthographic ? Vec4(Axes[axis] * sign, HalfSize[axis])
                                   : Vec4(Axes[axis] * sign + Axes[2] * HalfSize[axis], 0);
    };
    planes = {side(0, 1),
              side(0, -1),
              side(1, 1),
              side(1, -1),
              Vec4(Axes[2], -camera.NearClip),
              Vec4(-Axes[2], camera.FarClip)};
}

Mat4 Viewpoint::ModelMatrix(const Transform::DrawnPose& pose) const {
    Mat4 model(pose.Basis);
    // Subtracts in double precision before narrowing to float.
    model[3] = Vec4(Vec3(pose.Position - Eye), 1);
    return model;
}

bool Viewpoint::Sees(const Bounds& box) const {
    const Vec3 center = box.Center(), extent = box.Size() / 2.0f;
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        // Tests the box's corner farthest along the normal, so a box outside near a frustum edge
        // may still pass.
        return Dot(Vec3(plane), center) + Dot(glm::abs(Vec3(plane)), extent) + plane.w >= 0;
    });
}

Mat4 Viewpoint::ViewProjection(float nearClip, float farClip, float farDepth) const {
    const Vec4 ahead(Axes[2], 0), one(0, 0, 0, 1);
    const Vec4 w = camera.Orthographic ? one : ahead;
    Vec4 z;
    if (camera.MirrorHeight) {
        // The mirror stands in for the near plane. The slope is gentle enough to keep a wide view off the far one.
        constexpr float DepthPerHeight = 0.2f;
        // Depth is 1 on the mirror and falls with height above it; anything below exceeds w and is
        // clipped. Both clip distances go unused.
        z = w - DepthPerHeight * Vec4(AxisY, float(Eye.y) - *camera.MirrorHeight);
    } else if (camera.Orthographic) {
        z = one - (ahead - nearClip * one) * ((1 - farDepth) / (farClip - nearClip));
    } else {
        const float atInfinity = farDepth - (1 - farDepth) * nearClip / (farClip - nearClip);
        // Depth is atInfinity + (1 - atInfinity) * nearClip / distance; an infinite farClip leaves
        // atInfinity equal to farDepth.
        z = atInfinity * ahead + (1 - atInfinity) * nearClip * one;
    }
    return glm::transpose(Mat4(Vec4(Axes[0] / HalfSize.x, 0), Vec4(Axes[1] / HalfSize.y, 0), z, w));
}

Bounds Transformed(const Bounds& box, const Mat4& transform) {
    const Vec3 center = transform * Vec4(box.Center(), 1), half = box.Size() / 2.0f;
    Vec3 extent;
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(transform[axis])) * half[axis];
    return {center - extent, center + extent};
}

float DistanceTo(const Bounds& box, Vec3 point) {
    return Distance(point, glm::clamp(point, box.Min, box.Max));
}

} // namespace torvane

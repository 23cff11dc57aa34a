/*
 * Computes a camera's pose inside its rig from the pan, and finds the ground near a camera. While
 * there is a pan, each step rebuilds the pose from the centre; afterwards the pose fades back for
 * `TimeBack` seconds and then snaps home.
 */
#include "cameras/CameraOrbit.h"

#include "engine/physics/Physics.h"

namespace torvane {

namespace {

constexpr Vec2 FullSwing{180, 20}; ///< Degrees.
constexpr float SwingRate = 3;     ///< Per second.

void Centre(SceneObject& camera) {
    camera.SetLocalPosition({});
    camera.SetLocalRotation({});
}

} // namespace

void CameraOrbit::Step(SceneObject& camera, Vec3 pivot, Vec3 pitchAxis, float dt) {
    const float weight = SwingRate * dt;
    if (Pan != Vec2{}) {
        timeBack = TimeBack;
        angles = Lerp(angles, FullSwing * Pan, weight);
        // Rotations add up, so each step starts again from the centre. With `dt` 0.02 a full
        // sideways pan first turns 0.06 * 180 = 10.8 degrees.
        Centre(camera);
        camera.RotateAround(pivot, pitchAxis, angles.y);
        camera.RotateAround(pivot, camera.Parent()->Up(), -angles.x);
    } else if (timeBack < 0) {
        timeBack = 0;
        Centre(camera);
    } else if (timeBack > 0) {
        timeBack -= dt;
        angles = {};
        camera.SetLocalPosition(Lerp(camera.LocalPosition(), {}, weight));
        camera.SetLocalRotation(Lerp(camera.LocalRotation(), {}, weight));
    }
}

void CameraOrbit::Reset(SceneObject& camera) {
    Pan = angles = {};
    Centre(camera);
}

std::optional<float> GroundHeightNear(Vec3 camera, LayerMask layers) {
    constexpr float Reach = 100;
    // Starting above the camera finds the ground even when the camera is below it.
    const auto hit = Physics::Raycast({camera + AxisY * Reach, -AxisY}, 2 * Reach, layers);
    return hit ? std::optional(hit->Point.y) : std::nullopt;
}

} // namespace torvane

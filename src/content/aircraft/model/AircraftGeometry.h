#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string_view>
#include <vector>

namespace torvane {

/// Where things are on an aircraft type, in metres along its own axes. The origin is its centre of gravity.
struct AircraftGeometry {
    /// How far a wheel drops from its parked place once the weight is off it.
    static constexpr float WheelSag = 0.15f;
    /// Degrees that the hook swings down, which brings its tip to the ground.
    static constexpr float HookAngle = 50;

    struct Wheel {
        Vec3 Contact; ///< The bottom of the tyre as it hangs free.
        float Radius = 0;
    };
    struct CameraMount {
        Vec3 Position;
        Quat Rotation;
        float FieldOfView = 60;
    };

    /// With the gear up and the wings spread.
    Bounds Extent;
    /// How far the origin is above the ground when parked.
    float ParkedHeight = 0;
    Wheel NoseWheel, LeftWheel, RightWheel;
    std::vector<Wheel> ExtraWheels;

    bool HasSwingWings = false;
    Vec3 Eye;
    Vec3 RightWingTip;
    std::optional<Vec3> HookTip; ///< Lowered.
    Vec3 ProbeTip;               ///< Extended.
    Vec3 Basket;                 ///< The end of a tanker's hose.
    /// Where each engine's exhaust leaves, from left to right.
    std::vector<Vec3> Exhausts;
    /// Fuselage, wings and tail; they clear the ground with the struts compressed and the nose 6 degrees up.
    std::vector<Bounds> CrashBoxes;
    std::vector<CameraMount> Cameras;

    /// Of "F18" and the other types, or of the tanker "E767". Throws `AssetError` for an unknown one.
    static const AircraftGeometry& Of(std::string_view id);
};

} // namespace torvane

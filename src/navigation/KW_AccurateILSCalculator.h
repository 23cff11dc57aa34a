#pragma once

#include "engine/core/Maths.h"
#include "engine/scene/Behaviour.h"

namespace torvane {

class Camera;
struct KW_NavigationState;

/// Measures an approach through a camera on its own object that looks back along the beam. The field of view is the
/// beam's width, the far plane its length, and the near plane bounds the zone at the threshold.
class KW_AccurateILSCalculator : public Behaviour {
public:
    /// What it needs to know of the aircraft, in metres and m/s.
    struct Flight {
        Vec3 Position;
        Vec3 Forward;
        float Altitude = 0;
        float StallSpeed = 0;
        float StableFlight = 0;
    };

    Handle<Camera> ILSPov;

    void OnCreate() override;

    /// Sets the beam up over an approach marker.
    void PlaceOver(const SceneObject& marker);
    void Calculate(KW_NavigationState& state, const Flight& flight) const;
    /// Half the beam's width and half its height, in degrees: the offsets at which `VAngle` and `HAngle` reach 1.
    Vec2 HalfBeamDegrees() const;
};

} // namespace torvane

/*
 * Turns an aircraft's position and heading into landing guidance, using a camera's projection as
 * the beam. PlaceOver must first set the object over a marker; Calculate then projects the
 * aircraft into the camera's viewport and writes deviations, flags, and target altitude and speed
 * into the state. The target altitude carries over from call to call, so the same state should be
 * passed each frame.
 */
#include "navigation/KW_AccurateILSCalculator.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "navigation/KW_NavigationState.h"

namespace torvane {

namespace {

constexpr float BeamHeight = 10;        ///< Over the marker, metres.
constexpr float BeamSlope = 5;          ///< Degrees.
constexpr float RunwayReach = 3700;     ///< Past the threshold, metres.
constexpr float AlignedOffset = 1.5f;   ///< From the beam's centre, in viewports.
constexpr float AlignedCosine = 0.5f;   ///< Of the angle between the nose and the beam.
constexpr float AltitudeFollow = 0.7f;  ///< A second.
constexpr float ThresholdMargin = 1.3f; ///< Times the stall speed.

} // namespace

void KW_AccurateILSCalculator::OnCreate() {
    ILSPov = Object().Get<Camera>();
}

void KW_AccurateILSCalculator::PlaceOver(const SceneObject& marker) {
    Object().SetPosition(marker.Position() + AxisY * BeamHeight);
    // The half turn makes the camera look back towards arriving aircraft.
    Object().SetEulerAngles(marker.EulerAngles() + Vec3(-BeamSlope, 180, 0));
}

void KW_AccurateILSCalculator::Calculate(KW_NavigationState& state, const Flight& flight) const {
    const SceneObject& beam = Object();
    // With the centre at zero, the edges of the view lie at 0.5 either way, while z stays the
    // distance ahead of the camera.
    const Vec3 offset = ILSPov->WorldToViewport(flight.Position) - Vec3(0.5f, 0.5f, 0);
    const float depth = offset.z;
    const bool past = depth < 0;
    const bool onApproach = depth > 0 && depth < ILSPov->FarClip;
    const bool inBeam = depth < ILSPov->NearClip || std::max(std::abs(offset.x), std::abs(offset.y)) < AlignedOffset;
    // The nose is reversed because the beam faces the aircraft; a cosine of 0.5 allows just under
    // 60 degrees between them.
    const bool facingRunway = Dot(-flight.Forward, beam.Forward()) > AlignedCosine;

    state.isInRange = past ? Length(offset) > RunwayReach : onApproach;
    state.isTo = depth > 0;
    state.isAlignedForLanding = facingRunway && (past ? !state.isInRange : onApproach && inBeam);
    // An offset of 0.25, halfway to the edge, gives 0.5.
    state.VAngle = Clamp(2 * offset.x, -1, 1);
    state.HAngle = Clamp(-2 * offset.y, -1, 1);

    // With the beam's origin at 110 m and a rise of 0.087 a metre, its centre is at 197 m at a
    // depth of 1000; an aircraft at 180 is 17 m below.
    const float belowBeam = beam.Position().y + beam.Forward().y * depth - flight.Position.y;
    state.targetAltitude = Lerp(state.targetAltitude, flight.Altitude + belowBeam, AltitudeFollow * Time::Delta());
    const float thresholdSpeed = ThresholdMargin * flight.StallSpeed;
    // With a stall speed of 60 and a stable speed of 120, the target is 120 at the far plane, 99
    // halfway and 78 at the threshold.
    state.targetSpeed = thresholdSpeed + (flight.StableFlight - thresholdSpeed) * std::abs(depth) / ILSPov->FarClip;
    state.PointAt(beam.Position(), flight.Position);
}

Vec2 KW_AccurateILSCalculator::HalfBeamDegrees() const {
    // The field of view is vertical, and width scales the tangent, not the angle.
    const float halfHeight = ILSPov->FieldOfView / 2;
    return {std::atan(std::tan(halfHeight * DegToRad) * ILSPov->Aspect()) * RadToDeg, halfHeight};
}

} // namespace torvane

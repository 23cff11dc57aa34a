// Vertical flight.
#include "aircraft/types/VerticalAircraft.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "sortie/pilot/Airmanship.h"

namespace torvane {

namespace {

constexpr float HoverHeight = 25; // Above the spot, clear of a ship's island.
/// Forward stick beyond this swings the thrust ahead for as long as it is held; short of it, it only leans the body.
constexpr float LeaningStick = 0.07f;

} // namespace

void Airmanship::HoldHoverClimb(float climb) {
    const Aircraft& plane = Plane();
    const RigidBody& body = plane.Body();
    // The acceleration the engines must give: the correction to the climb, plus drag, plus the
    // weight. At rest, a wanted climb of 5 m/s asks for 6 m/s² beyond the weight.
    const float lift = 1.2f * (climb - body.Velocity.y) + body.Drag * body.Velocity.y - Physics::Gravity.y;
    const float fullLift = 2 * plane.MaxPower * plane.ThrustFactor() / body.Mass;
    Hands.Throttle(std::max(0.42f, plane.Potenza + 2 * (lift - 2 * plane.Accelerazione) / fullLift));
}

void Airmanship::Hover(Vec3 point, Vec3 velocity, float heading) {
    // Any other type of aircraft throws std::bad_cast here.
    const auto& plane = dynamic_cast<const VerticalAircraft&>(Plane());
    Hands.Vertical(true);
    // Until the switch to vertical flight has taken effect the throttle stays closed; on a surface
    // it is then opened to lift off.
    if (!plane.Vertical) return Hands.Throttle(0);
    if (!IsAirborne()) return Hands.Throttle(0.9f);

    const Vec3 error = point - Here();
    HoldHoverClimb(Clamp(0.6f * error.y, -7, 7));
    Hands.Rudder(DeltaAngle(Heading(), heading) / 30);

    // The error is closed at 0.22 of its length a second, up to 45 m/s, on top of the point's own
    // motion: 100 m off asks for 22 m/s.
    const Vec3 wanted = velocity + ClampLength(0.22f * Vec3(error.x, 0, error.z), 45);
    const Vec3 push = 0.7f * (wanted - plane.Velocity) + plane.Body().Drag * plane.Body().Velocity;
    // From map axes to the aircraft's own, x to the right and z ahead, as the stick works in
    // those.
    const Quat toOwn = AngleAxis(-Heading(), AxisY);
    const Vec3 lean = toOwn * push / (30 * std::max(plane.Accelerazione, 2.0f));
    const float fullLean = SinDeg(5), swung = (toOwn * plane.VectorOut).z;
    // Thrust is swung only when the push ahead is more than leaning gives and more than is swung
    // already. With lean.z at 0.2 and swung at 0.15 the stick goes to 0.2 + 6 * 0.05 = 0.5;
    // otherwise it stays at or below LeaningStick.
    const bool swings = lean.z > LeaningStick * fullLean && lean.z > swung;
    Hands.Stick(lean.x / fullLean, swings ? 0.2f + 6 * (lean.z - swung) : std::min(lean.z / fullLean, LeaningStick));
}

void Airmanship::LeaveHover() {
    const Aircraft& plane = Plane();
    departing = true;
    Hands.Throttle(1);
    if (!IsAirborne()) return;
    if (plane.Velocity.y > 3) Hands.Gear(false);
    // It climbs straight up to 60 m first, then pushes ahead, and leaves vertical flight only
    // above the stall speed. TakeOff takes over from there, as departing is still set.
    if (plane.Altitude < 60) return;
    Hands.Stick(0, 1);
    if (plane.Velocita > 1.12f * plane.StallSpeed) Hands.Vertical(false);
}

void Airmanship::LandVertically(const Strip& spot) {
    constexpr float HoverFrom = 700;
    const Aircraft& plane = Plane();
    const Vec3 offset = spot.Locate(Here() - AxisY * plane.CarrierTakeoffOffset);
    const float distance = Length(Horizontal(offset));

    // Tested before the take-off below, or an aircraft that has just settled would lift off again.
    if (!IsAirborne() && distance < 100 && !departing) return Stop();
    if (departing || !IsAirborne()) return void(TakeOff());
    if (!plane.Vertical && (distance > HoverFrom || plane.Velocita > 115)) {
        Hands.Gear(distance < 4000);
        return Travel(HeadingTo(spot.Aim), {.Speed = distance < 5000 ? SafeSpeed() : 0,
                                            .Height = spot.Aim.y + HoverHeight + std::min(0.07f * distance, 500.0f),
                                            .Clearance = 60});
    }

    Hands.Gear(true);
    // The descent is allowed inside a cone over the spot, 8.5 m wide at 25 m up, with the gear
    // down. Outside it, height is kept until the distance has closed.
    const bool overhead = distance < 6 + 0.1f * offset.y && plane.LandingGearState == eGearState::DOWN;
    // Aiming a little below the surface gives a firm touch.
    const float height = overhead ? std::max(offset.y - 6, -2.5f)
                                  : std::max(std::min(offset.y, HoverHeight), std::min(distance, HoverHeight));
    // Close in the look is dropped, since its clearance above the spot itself would forbid the
    // landing.
    const float floor = distance > 150 ? FloorAhead(Heading(), HoverHeight, distance) : -INFINITY;
    const float y = std::max(spot.Aim.y + plane.CarrierTakeoffOffset + height, floor);
    const Vec3 way = spot.Velocity + ClampLength(0.22f * (spot.Aim - Here()), 45);
    // It faces the way it moves until 40 m out, then turns to the spot's heading.
    Hover({spot.Aim.x, y, spot.Aim.z}, spot.Velocity, distance > 40 ? HeadingOf(way) : spot.Heading);
}

} // namespace torvane

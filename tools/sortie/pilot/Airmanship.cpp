// Forward flight: attitude, path and speed, the ground ahead, and keeping station.
#include "sortie/pilot/Airmanship.h"

#include "aircraft/Aircraft.h"
#include "aircraft/StateManager.h"
#include "aircraft/tankers/Refuel.h"
#include "controls/InputManager.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "game/scene/Layers.h"
#include "levels/Level.h"

namespace torvane {

namespace {

constexpr float RudderRate = 5;   // Degrees a second at full rudder.
// An attitude error of 10 degrees asks for 30 degrees a second.
constexpr float AttitudeGain = 3; // 1/s
constexpr float SteepestPath = 30;

/// Degrees above the horizon.
float ElevationOf(Vec3 direction) {
    // With atan2 there is no division by the horizontal length, so straight up gives 90.
    return std::atan2(direction.y, Length(Horizontal(direction))) * RadToDeg;
}

/// Positive to the right.
float BankOf(const SceneObject& object) {
    return -SignedAngle(object.EulerAngles().z);
}

// The ray starts at 10000 m and is just as long, so it ends at sea level, and a miss counts as
// height 0. The aircraft layer is masked out, or the plane would find itself as the ground below.
float GroundAt(Vec3 place) {
    constexpr float AboveAll = 10000;
    const auto hit = Physics::Raycast({{place.x, AboveAll, place.z}, -AxisY}, AboveAll,
                                      Physics::DefaultRayLayers & ~MaskOf(Layers::Aircraft));
    return hit ? hit->Point.y : 0;
}

} // namespace

Aircraft& Airmanship::Plane() {
    return *Level::ActiveLevel->ActiveAircraft;
}

Vec3 Airmanship::Here() {
    return Plane().Object().Position();
}

bool Airmanship::IsAirborne() {
    return Plane().Stato == eAereoState::INVOLO || Plane().Stato == eAereoState::REFUELING;
}

float Airmanship::Heading() {
    return HeadingOf(Plane().Object().Forward());
}

float Airmanship::SafeSpeed() {
    return 1.3f * Plane().StallSpeed;
}

float Airmanship::ApproachSpeed() {
    return 1.25f * Plane().StallSpeed;
}

/// In a level turn the rudder pushes the nose down, and the stick must have enough left to hold it up.
float Airmanship::SteepestBank() {
    // Holding the nose up in a banked turn costs RudderRate * tan(bank) of pitch rate. Allowing
    // 70% of the pitch rate for it leaves the rest for corrections: at 10 degrees a second the
    // bound is atan(7 / 5), about 54 degrees.
    const float limit = Plane().Velocita > 1.4f * Plane().StallSpeed ? 68 : 45;
    return std::min(limit, std::atan(0.7f * Plane().PitchRate() / RudderRate) * RadToDeg);
}

float Airmanship::TurnRate() {
    // Full rudder turns the heading by RudderRate / cos(bank), and the 2 stands for what the bank
    // adds by itself. At 60 degrees of bank this is 5 / 0.5 + 2 = 12 degrees a second.
    return RudderRate / CosDeg(SteepestBank()) + 2;
}

float Airmanship::TurnRadius(float speed) {
    return speed / (TurnRate() * DegToRad);
}

void Airmanship::BeginFrame(float seconds) {
    // This must precede the manoeuvre, since it centres the axes that the manoeuvre then sets. It
    // takes the unscaled frame length, whereas dt is game time.
    Hands.Relax(seconds);
    dt = seconds * Time::Scale();
    const Aircraft& plane = Plane();
    const float now = ElevationOf(plane.Object().Forward()) - ElevationOf(plane.Velocity);
    const bool steady = IsAirborne() && !plane.Stallo && !plane.Vertical && plane.Velocita > 30;
    // Steer adds this angle to the wanted path, so that the path and not the nose meets the
    // target. It follows the measured angle over about 0.8 s, and starts again from 0 after a
    // stall, hover or ground run, where the measurement means nothing.
    incidence = steady ? Lerp(incidence, Clamp(now, -10, 15), dt / 0.8f) : 0;
}

void Airmanship::HoldAttitude(float pitch, float bank) {
    const Aircraft& plane = Plane();
    // A long frame lowers the gain, so that no more than 60% of the error is asked for in one
    // frame: at dt = 0.3 the gain is 2, not 3. Time::Step keeps the divisor above zero when game
    // time stands still.
    const float gain = std::min(AttitudeGain, 0.6f / std::max(dt, Time::Step));
    const float banked = BankOf(plane.Object());
    const float rudderDip = RudderRate * InputManager::ActiveInputManager->Rudder * SinDeg(banked);
    const float raise = gain * (pitch - ElevationOf(plane.Object().Forward())) + rudderDip;
    // The stick pitches about the wing axis, so at 60 degrees of bank twice the pull is needed for
    // the same raise. Near 90 the divisor vanishes, and the aircraft only rolls until it is back
    // under 85.
    const float pull = std::abs(banked) < 85 ? raise / CosDeg(banked) : 0;
    // Both amounts are shares of the type's full rates; a negative pitch raises the nose.
    Hands.Stick(gain * DeltaAngle(banked, bank) / plane.RollRate(), -pull / plane.PitchRate());
}

void Airmanship::HoldSpeed(float speed) {
    const Aircraft& plane = Plane();
    const float fullThrust = plane.MaxPower * plane.ThrustFactor() / plane.Body().Mass;
    const float wanted = 0.6f * (speed - plane.Velocita);
    // The lever moves from its present setting by the acceleration still lacking, so drag needs no
    // model. If 6 m/s² are wanted, 4 are measured and full thrust gives 10, it goes up by 1.5 * 2
    // / 10 = 0.3.
    Hands.Throttle(plane.Potenza + 1.5f * (wanted - plane.Accelerazione) / fullThrust);
    if (plane.Velocita > speed + 15 && StateManager::ActiveStateManager->ControlModeFull) Hands.Brake();
}

void Airmanship::Steer(Vec3 velocity) {
    const Aircraft& plane = Plane();
    // A stall overrides the wanted velocity: full power, wings level and nose down until the flag
    // clears.
    if (plane.Stallo) {
        Hands.Throttle(1);
        return HoldAttitude(-15, 0);
    }

    // Ten degrees off course asks for a turn of 8 degrees a second, within what TurnRate says can
    // be flown.
    const float rate =
        Clamp(0.8f * DeltaAngle(HeadingOf(plane.Velocity), HeadingOf(velocity)), -TurnRate(), TurnRate());
    // Low down the bank is limited by height: at 20 m it may not pass 35 degrees.
    const float steepest = std::min(SteepestBank(), 15 + plane.Altitude);
    const float banked = BankOf(plane.Object());
    const float turnFromBank = 3 * SinDeg(2 * banked);
    // The rudder supplies what the present bank does not. For 12 degrees a second at 60 degrees of
    // bank, the bank gives 3 * sin(120) = 2.6, and the rudder is (12 - 2.6) * 0.5 / 5 = 0.94.
    Hands.Rudder((rate - turnFromBank) * CosDeg(banked) / RudderRate);
    HoldAttitude(Clamp(ElevationOf(velocity), -SteepestPath, SteepestPath) + incidence,
                 Clamp(7 * rate, -steepest, steepest));
    HoldSpeed(std::max(Length(velocity), ApproachSpeed()));
}

void Airmanship::SteerAtHeight(Vec3 velocity, float height) {
    const float speed = Length(Horizontal(velocity));
    // Half the height error is to be made good each second: 40 m too low at 100 m/s gives a slope
    // of 0.2. The upper limit, about 29 degrees, stays inside SteepestPath.
    const float slope = Clamp(0.5f * (height - Here().y) / std::max(Plane().Velocita, 1.0f), -0.3f, 0.55f);
    Steer(Normalized(Vec3(velocity.x, velocity.y + slope * speed, velocity.z)) * Length(velocity));
}

float Airmanship::FloorAhead(float heading, float clearance, float reach) {
    constexpr float ClimbSlope = 0.22f, Lead = 2.5f, Stale = 0.2f;
    // The clearance is left out of the stored floor, so callers with different clearances can
    // share one look. The second test drops a look stamped later than the present, as after the
    // clock has been set back.
    if (Time::Now() - lookout.Time < Stale && Time::Now() >= lookout.Time) return lookout.Floor + clearance;

    // The path is followed as it will curve onto the heading.
    const float speed = std::max(Plane().Velocita, SafeSpeed());
    Vec3 place = Here();
    float track = Heading(), floor = GroundAt(place), flown = 0;
    // Steps grow by 15%, so the samples are dense nearby and sparse far out; 22 seconds of flight
    // take 16 of them at most.
    for (float step = 0.4f; flown < std::min(reach, 22 * speed); step *= 1.15f) {
        track += Clamp(DeltaAngle(track, heading), -TurnRate() * step, TurnRate() * step);
        place += DirectionOf(track) * speed * step;
        flown += speed * step;
        // Ground farther off counts for less, because there is still room to climb at ClimbSlope
        // after the lead time. At 100 m/s a 500 m hill 2000 m ahead counts as 500 - 0.22 * (2000 -
        // 250) = 115 m.
        floor = std::max(floor, GroundAt(place) - ClimbSlope * std::max(0.0f, flown - Lead * speed));
    }
    lookout = {floor, Time::Now()};
    return floor + clearance;
}

bool Airmanship::CleanUp() {
    // Any other manoeuvre abandons an approach in progress, so a later landing has to join it
    // afresh.
    inbound = false;
    if ((departing || !IsAirborne() || Plane().Vertical) && !TakeOff()) return false;
    Hands.Gear(false);
    Hands.Flaps(false);
    return true;
}

void Airmanship::Travel(float heading, const Cruise& cruise) {
    // A MaxSpeed of 300 gives a cruise of 210, and one of 400 is capped at 220.
    const float speed = cruise.Speed > 0 ? cruise.Speed : std::min(0.7f * Plane().MaxSpeed, 220.0f);
    SteerAtHeight(DirectionOf(heading) * std::max(speed, SafeSpeed()),
                  std::max(cruise.Height, FloorAhead(heading, cruise.Clearance)));
}

void Airmanship::Hold(float heading, const Cruise& cruise) {
    if (CleanUp()) Travel(heading, cruise);
}

/// A place inside the tightest turn is first left behind, until there is room to come round.
float Airmanship::HeadingTo(Vec3 place) {
    const float bearing = HeadingOf(place - Here()), off = std::abs(DeltaAngle(Heading(), bearing));
    const float distance = Length(Horizontal(place - Here())), circle = 2 * TurnRadius(Plane().Velocita);
    // At `off` degrees from the nose, the chord of the turning circle is its diameter times
    // sin(off); a nearer place cannot be reached by turning. With a 500 m radius, anything abeam
    // within 1000 m is too close. Extending ends only beyond 1.5 diameters or nearly dead ahead,
    // so the choice does not flicker.
    if (off > 25 && distance < circle * SinDeg(off)) extending = true;
    else if (off < 10 || distance > 1.5f * circle) extending = false;
    return extending ? Heading() : bearing;
}

void Airmanship::FlyTo(Vec3 place, const Cruise& cruise) {
    if (CleanUp()) Travel(HeadingTo(place), cruise);
}

void Airmanship::FlyThrough(Vec3 point, float speed, float clearance) {
    if (!CleanUp()) return;
    const float heading = HeadingTo(point), distance = Length(Horizontal(point - Here()));
    // The look ends at the point, so that a hill behind it does not keep the aircraft too high to
    // pass through.
    const float floor = FloorAhead(heading, clearance, extending ? INFINITY : distance);
    const float pace = std::max(speed > 0 ? speed : 1.8f * Plane().StallSpeed, SafeSpeed());
    if (extending || std::min(Here().y, point.y) < floor)
        return SteerAtHeight(DirectionOf(heading) * pace, std::max(point.y, floor));
    // Shortening the distance to 70% steepens the path, so the height is reached before the point:
    // 70 m up over 1000 m is flown at 0.1, not 0.07. The 30 m minimum keeps the path from turning
    // vertical at the point itself.
    Steer(Normalized(DirectionOf(heading) * std::max(0.7f * distance, 30.0f) + AxisY * (point.y - Here().y)) * pace);
}

Vec3 Airmanship::Tracker::Watch(const SceneObject& target) {
    const std::uint64_t step = Time::StepCount();
    // A new target starts with zero velocity; a real value comes with the first call in a later
    // step.
    if (Target != &target) *this = {&target, target.Position(), {}, step};
    // No step has passed, so there is nothing to divide by.
    if (step == Step) return Velocity;
    const Vec3 measured = (target.Position() - Position) / (static_cast<float>(step - Step) * Time::Step);
    if (Length(measured) < 1000) Velocity = measured; // More is a jump.
    Position = target.Position();
    Step = step;
    return Velocity;
}

/// Closes on a slot that moves at `velocity`, no faster than it can stop closing again.
void Airmanship::KeepStation(Vec3 slot, Vec3 velocity, float maxSpeed, float clearance) {
    constexpr float Braking = 1.5f; // m/s²
    const Strip line{slot, HeadingOf(velocity), velocity};
    const Vec3 offset = line.Locate(Here());
    const float gap = Length(Horizontal(offset));
    // The root is the closing speed that can be shed at Braking within the gap: 300 m allow 30
    // m/s.
    const float closure = std::min(0.3f * gap + 4, std::sqrt(2 * Braking * gap));
    const float pace = Length(Horizontal(velocity));

    // From ahead of the slot it drops back by flying slowly, and turns round only when that would take too long.
    const float along = offset.z < 0 ? closure : -closure;
    // Only the share of the closure that lies along the line changes the speed; the sideways share
    // is left to the heading.
    const float speed = Clamp(pace + along * std::abs(offset.z) / std::max(gap, 1.0f), SafeSpeed(), maxSpeed);
    // With a slot at 100 m/s, 400 m off to the right and level with it, this is atan(-400 / 401),
    // a cut of about 45 degrees to the left. Being farther ahead or behind softens it.
    const float cut = std::atan(-offset.x / (4 * pace + 0.3f * std::abs(offset.z) + 1)) * RadToDeg;
    const float heading = offset.z > 1200 || gap > 3000 ? HeadingOf(slot - Here()) : line.Heading + cut;
    const float chase = gap > 1500 && offset.z < 1200 ? std::min(pace + closure, maxSpeed) : speed;
    SteerAtHeight(DirectionOf(heading) * chase + AxisY * velocity.y, std::max(slot.y, FloorAhead(heading, clearance)));
}

void Airmanship::Follow(const SceneObject& leader, float behind, float clearance) {
    // Watched before CleanUp, so that the leader's velocity is already known when the take-off
    // ends.
    const Vec3 velocity = tracker.Watch(leader);
    if (!CleanUp()) return;
    // So slow a leader gives no dependable direction to be astern of, so the aircraft just makes
    // for its place.
    if (Length(velocity) < 20) return Travel(HeadingTo(leader.Position()), {.Speed = SafeSpeed()});
    KeepStation(leader.Position() - Normalized(velocity) * behind, velocity, INFINITY, clearance);
}

void Airmanship::CatchTanker(const SceneObject& tanker) {
    const Vec3 velocity = tracker.Watch(tanker);
    if (!CleanUp() || Plane().Stato == eAereoState::REFUELING) return;
    const Strip line{tanker.TransformPoint(Plane().RefuelOffset), HeadingOf(tanker.Forward()), velocity};
    const Vec3 offset = line.Locate(Here());
    // The slot stays 80 m astern until the aircraft is behind the contact point and within 10 m of
    // its line, so that the last stretch is flown straight in.
    const bool linedUp = Length(Vec2(offset)) < 10 && offset.z < 0;
    KeepStation(line.Aim - line.Forward() * (linedUp ? 0.0f : 80.0f), line.Forward() * Length(velocity),
                Length(offset) < 500 ? Refuel::MaxContactSpeed - 8 : INFINITY, 60);
}

} // namespace torvane

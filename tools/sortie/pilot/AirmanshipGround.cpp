// Taking off, taxiing and stopping.
#include "aircraft/Aircraft.h"
#include "engine/physics/RigidBody.h"
#include "sortie/pilot/Airmanship.h"

namespace torvane {

bool Airmanship::TakeOff() {
    constexpr float ClearHeight = 45;
    const Aircraft& plane = Plane();
    inbound = false;
    // The flag outlives lift-off: the climb below goes on until both 45 m and the approach speed
    // are reached, and callers must keep calling until this returns true.
    if (!IsAirborne()) departing = true;

    if (plane.Vertical) {
        LeaveHover();
    } else if (!IsAirborne()) {
        RollForTakeOff();
    } else if (departing) {
        Hands.Throttle(1);
        HoldAttitude(10, 0);
        departing = plane.Altitude < ClearHeight || plane.Velocita < ApproachSpeed();
        if (!departing) takeOffLine.reset();
    }
    return !departing && !plane.Vertical;
}

void Airmanship::RollForTakeOff() {
    const Aircraft& plane = Plane();
    Hands.Throttle(1);
    Hands.Flaps(true);
    // The catapult is fired only once the engines have run up.
    if (plane.Stato == eAereoState::LANCIOPRONTO && plane.Potenza > 0.9f) Hands.Launch();
    if (!IsOnGround(plane.Stato) && !IsOnDeck(plane.Stato)) return;

    if (IsOnDeck(plane.Stato)) {
        // A deck is short: the engines are run up against the brakes.
        takeOffLine.reset();
        // The brake is let go at 90% power; above 5 m/s it is not applied at all, so a moving
        // aircraft rolls on.
        if (plane.Potenza < 0.9f && Length(plane.Body().Velocity) < 5) Hands.Brake();
    } else if (!takeOffLine || std::abs(takeOffLine->Locate(Here()).x) > 50) {
        // The line is laid where the aircraft stands, and laid anew when it is over 50 m to the
        // side, as after a move to another runway.
        takeOffLine = Strip{Here(), Heading(), {}};
    }
    const bool rotate = plane.Velocita > 0.9f * plane.StallSpeed;
    Hands.Stick(takeOffLine ? SteeringFor(*takeOffLine) : 0, rotate ? -1 : 0);
}

/// The stick that brings a rolling aircraft onto a line.
float Airmanship::SteeringFor(const Strip& line) {
    const float speed = std::max(Length(Plane().Body().Velocity), 5.0f);
    // Ten metres to the right at 20 m/s gives -10 / 50 rad, a cut of 11 degrees to the left. The 5
    // m/s minimum keeps the divisor from vanishing at rest.
    const float cut = Clamp(-line.Locate(Here()).x / (2.5f * speed) * RadToDeg, -20, 20);
    return DeltaAngle(Heading(), line.Heading + cut) / 12;
}

void Airmanship::TaxiTo(Vec3 place, float speed) {
    const Aircraft& plane = Plane();
    const float turn = DeltaAngle(Heading(), HeadingOf(place - Here()));
    // The speed falls with the distance, to 5 m/s at 20 m, and sharp turns are also taken at 5 at
    // most.
    const float wanted =
        std::min({speed, 2 + 0.15f * Length(Horizontal(place - Here())), std::abs(turn) > 20 ? 5 : speed});
    const float rolling = Dot(plane.Body().Velocity, plane.Object().Forward());
    Hands.Stick(turn / 15, 0);
    Hands.Throttle(Clamp(0.25f + 0.12f * (wanted - rolling), 0, 0.5f));
    if (rolling > wanted + 1) Hands.Brake();
}

void Airmanship::Stop() {
    Hands.Throttle(0);
    Hands.Brake();
}

} // namespace torvane

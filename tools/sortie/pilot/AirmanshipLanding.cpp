// The approach to a runway or a deck.
#include "aircraft/Aircraft.h"
#include "aircraft/carrier/Carrier.h"
#include "aircraft/carrier/CarrierWire.h"
#include "engine/physics/RigidBody.h"
#include "game/catalogue/AircraftItem.h"
#include "levels/Level.h"
#include "navigation/KW_ILS.h"
#include "sortie/pilot/Airmanship.h"

namespace torvane {

namespace {

/// How far out an approach is joined, in metres.
constexpr float FinalLength = 4500;

float TanDeg(float degrees) {
    return std::tan(degrees * DegToRad);
}

/// The landing aid and the wires of a ship, searched for once: its tree is larger than a frame's flying is costly.
struct Deck {
    Handle<SceneObject> Ship;
    Handle<const KW_ILS> Ils;
    std::vector<Handle<const CarrierWire>> Wires;

    static const Deck& Of(SceneObject& carrier, SceneObject& ship) {
        static Deck known;
        // One ship is remembered; another ship, or a landing aid that is gone or inactive, starts
        // the search again.
        if (known.Ship != &ship || !known.Ils || !known.Ils->Object().IsActive()) {
            known = {&ship, carrier.GetInChildren<KW_ILS>(), {}};
            for (const CarrierWire* wire : ship.GetAllInChildren<CarrierWire>()) known.Wires.emplace_back(wire);
        }
        return known;
    }
};

} // namespace

Strip Strip::OfRunway(const SceneObject& marker) {
    constexpr float PastThreshold = 200;
    Strip strip{marker.Position(), HeadingOf(marker.Forward()), {}};
    // The aim lies 200 m beyond the marker, in the direction of landing.
    strip.Aim += strip.Forward() * PastThreshold;
    return strip;
}

Strip Strip::OfCarrier(int wire) {
    constexpr float ShortOfWire = 3;
    const Level& level = *Level::ActiveLevel;
    const Carrier& carrier = *level.ActiveCarrier->Get<Carrier>();
    SceneObject& ship = *carrier.CarrierShip;
    const Vec3 velocity = level.ActiveAircraft->CarrierVelocity();
    // A vertical type gets the taxi position, and the wire number plays no part.
    if (level.AircraftItem->Vertical)
        return {ship.TransformPoint(carrier.TaxiPosition), HeadingOf(ship.Forward()), velocity};

    const Deck& deck = Deck::Of(*level.ActiveCarrier, ship);
    // The landing aid gives the heading, not the ship, whose bow may point elsewhere than the
    // landing deck.
    Strip strip{{}, HeadingOf(deck.Ils->Object().Forward()), velocity};
    for (const CarrierWire* candidate : deck.Wires)
        if (candidate && candidate->Object().IsActive() && candidate->WireNumber == wire)
            strip.Aim = (candidate->WireEndA->Position() + candidate->WireEndB->Position()) / 2.0f;
    // The wheels are to touch just before the wire, so that it is still ahead.
    strip.Aim -= strip.Forward() * ShortOfWire;
    return strip;
}

void Airmanship::LandOnCarrier(int wire) {
    const Aircraft& plane = Plane();
    if (Level::ActiveLevel->AircraftItem->Vertical) return LandVertically(Strip::OfCarrier());

    const Strip deck = Strip::OfCarrier(wire);
    // On the deck, not hooked and 70 m past the aim, the aircraft has missed the wires and must
    // fly off again. Setting departing makes Land call TakeOff, and also keeps the same miss from
    // being counted in each frame.
    const bool bolter = plane.Stato == eAereoState::INPONTE && !plane.Agganciato && deck.Locate(Here()).z > 70;
    if (bolter && !departing) ++goArounds;
    if (bolter) departing = true;
    if (inbound && !plane.HookEnabled()) Hands.SelectTarget("CAR");
    Land(deck, DeckLanding);
}

void Airmanship::Land(const Strip& strip, const Landing& landing) {
    const Aircraft& plane = Plane();
    const bool arrived = !IsAirborne() && Length(Horizontal(strip.Locate(Here()))) < 2500;
    if (arrived && !departing) {
        Stop();
        // Keeping the strip as the take-off line lets the roll-out hold the centre line, and a
        // take-off right after it uses the same one.
        if (IsOnGround(plane.Stato)) Hands.Stick(SteeringFor(takeOffLine.emplace(strip)), 0);
    } else if (departing || !IsAirborne() || plane.Vertical) {
        TakeOff();
    } else if (JoinApproach(strip, landing)) {
        FlyApproach(strip, landing);
    }
}

bool Airmanship::JoinApproach(const Strip& strip, const Landing& landing) {
    const Aircraft& plane = Plane();
    const Vec3 offset = strip.Locate(Here());
    // `out` is the distance still to go, negative once past the aim.
    const float out = -offset.z, radius = TurnRadius(1.5f * plane.StallSpeed);

    if (inbound) {
        // The allowed width narrows towards the aim: on a runway 200 m out it is 18 + 16 = 34 m.
        const bool wide = out < 250 && std::abs(offset.x) > landing.HalfWidth + 0.08f * std::max(out, 0.0f);
        const bool unready = out < 150 && plane.LandingGearState != eGearState::DOWN;
        if (!wide && !unready && -out < landing.Overshoot) return true;
        ++goArounds;
        inbound = false;
        // From the next frame Land climbs away through TakeOff. The tests below cannot rejoin at
        // once, as they need more than 1200 m to go.
        departing = true;
    }

    const bool aligned = std::abs(DeltaAngle(Heading(), strip.Heading)) < 45 && std::abs(offset.x) < 0.3f * out;
    const bool lowEnough = offset.y < 0.2f * out || plane.FuelLeft <= 0;
    // Speed may be higher farther out, by 100 m/s at 4500 m, as there is time to lose it.
    const bool slowEnough = plane.Velocita < SafeSpeed() + out / 45;
    const bool placed = out > FinalLength && out < 2 * FinalLength && std::abs(offset.x) < 3 * radius + 0.2f * out;
    // Far out a wide sideways error will do, since there is room to turn in; an approach as short
    // as 1200 m must already be lined up.
    inbound = lowEnough && slowEnough && (placed || (aligned && out > 1200 && out < 2 * FinalLength));
    if (inbound) return true;

    // From beyond the aim it flies down the side, wide enough for the turn onto the approach.
    const float side = out > FinalLength ? 0 : Sign(offset.x) * 2.2f * radius;
    // The entry lies 5300 m before the aim. The side step of 2.2 radii is a little more than the
    // diameter of the turn back.
    const Vec3 entry = strip.Aim + AngleAxis(strip.Heading, AxisY) * Vec3(side, 0, -FinalLength - 800);
    const bool near = Length(Horizontal(entry - Here())) < 4000;
    Hands.Gear(false);
    Travel(HeadingTo(entry), {.Speed = near ? 1.6f * plane.StallSpeed : 0,
                              .Height = strip.Aim.y + FinalLength * TanDeg(landing.GlideSlope),
                              .Clearance = 120});
    return false;
}

void Airmanship::FlyApproach(const Strip& strip, const Landing& landing) {
    const Aircraft& plane = Plane();
    const Vec3 offset = strip.Locate(Here() - AxisY * plane.CarrierTakeoffOffset);
    const float out = -offset.z;
    // With no engine the gear's drag is put off for as long as it can be.
    const bool dirty = out < (plane.FuelLeft > 0 ? FinalLength : 9 * plane.Velocita);
    if (dirty) Hands.Gear(true);
    Hands.Flaps(dirty);

    // All of this is relative to the strip, which may be sailing on.
    // A glide spends no speed on the air brake, and sinks no faster than the line to the aim asks.
    const bool gliding = plane.FuelLeft <= 0;
    const float approach = Lerp(ApproachSpeed(), 1.6f * plane.StallSpeed, (out - 2500) / 2500);
    // Asking for at least the present speed keeps HoldSpeed from braking in a glide.
    const float speed = gliding ? std::max(plane.Velocita, ApproachSpeed()) : approach;
    const float closing = speed - Dot(strip.Velocity, strip.Forward());
    // Forty metres to the right, 1000 m out and closing at 60 m/s gives atan(-40 / 310), a cut of
    // 7 degrees to the left.
    const float cut = Clamp(std::atan(-offset.x / (3.5f * closing + 0.1f * std::max(out, 0.0f))) * RadToDeg, -70, 70);
    const Vec3 course = DirectionOf(strip.Heading + cut) * closing + strip.Velocity;

    const float slope = TanDeg(landing.GlideSlope);
    // The ground look stops 1000 m before the aim, or the surface to land on would itself hold the
    // aircraft up.
    const float floor = out > 1000 ? FloorAhead(HeadingOf(course), 30, out - 1000) - strip.Aim.y : -INFINITY;
    const float sink = slope * Dot(plane.Velocity - strip.Velocity, strip.Forward());
    // Ground above the glide slope is climbed over first. Otherwise the slope's own sink is
    // corrected by the height error: 10 m too high at 60 m/s on 3.5 degrees gives -6 - 3.7 = -9.7
    // m/s.
    float climb = floor > out * slope ? 0.5f * (floor - offset.y) : 0.6f * (out * slope - offset.y) - sink;
    // The flare: at 3 m the sink is held to 3 m/s, and at the surface to 1.5.
    if (landing.Flares) climb = std::max(climb, -1.5f - 0.5f * std::max(offset.y, 0.0f));
    climb = std::max(climb, -9 - 0.2f * offset.y);
    // Never steeper than the straight line to the aim: 200 m up, 2000 m out and closing at 80 m/s
    // allows a sink of 8.
    if (gliding && out > 300) climb = std::max(climb, -offset.y * closing / out);
    Steer(Normalized(Normalized(course) * plane.Velocita + AxisY * climb) * speed);
}

} // namespace torvane

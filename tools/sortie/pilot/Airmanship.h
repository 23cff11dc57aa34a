#pragma once

#include "engine/scene/SceneObject.h"
#include "sortie/pilot/Hands.h"

#include <optional>

namespace torvane {

class Aircraft;

/// The level unit vector of a compass heading.
inline Vec3 DirectionOf(float heading) {
    return {SinDeg(heading), 0, CosDeg(heading)};
}

/// How to fly a leg.
struct Cruise {
    float Speed = 0;       ///< m/s; 0 is the type's own cruising speed. Never slower than is safe.
    float Height = 0;      ///< Above the sea; 0 hugs the ground.
    float Clearance = 100; ///< The least height above the ground ahead.
};

/// A place to land on.
struct Strip {
    Vec3 Aim;          ///< Where the wheels are to touch.
    float Heading = 0; ///< Of the landing.
    Vec3 Velocity;

    Vec3 Forward() const { return DirectionOf(Heading); }
    /// Where a point lies from the aim: x to the right, y above, z beyond.
    Vec3 Locate(Vec3 point) const { return AngleAxis(-Heading, AxisY) * (point - Aim); }

    /// The runway whose approach marker this is.
    static Strip OfRunway(const SceneObject& marker);
    /// The level's carrier, so as to catch this wire; for a vertical type, a spot to hover onto.
    static Strip OfCarrier(int wire = 2);
};

/// The manoeuvres of the test pilot, for any type, flown through `Hands` alone. In each frame call `BeginFrame` and
/// then one manoeuvre; it does that frame's share. They may be changed for one another at any time, and the flying ones
/// take off first if they have to.
class Airmanship {
public:
    torvane::Hands Hands;

    /// `seconds` is the length of the frame to come.
    void BeginFrame(float seconds);

    /// From a catapult, a runway or a deck, or straight up; on a landing roll it is a touch-and-go. True once the
    /// aircraft is in forward flight and clear of the surface.
    bool TakeOff();
    void Hold(float heading, const Cruise& cruise = {});
    /// Towards a place on the map; its height is ignored.
    void FlyTo(Vec3 place, const Cruise& cruise = {});
    /// Through a point, such as a gate's centre.
    void FlyThrough(Vec3 point, float speed = 0, float clearance = 15);
    /// Keeps station `behind` metres astern of the leader.
    void Follow(const SceneObject& leader, float behind = 150, float clearance = 40);
    /// Puts the probe into the "RefuelTrigger" below `tanker`.
    void CatchTanker(const SceneObject& tanker);

    /// Joins the approach from anywhere, goes round until it is good, lands and stops.
    void Land(const Strip& runway) { Land(runway, RunwayLanding); }
    void LandOnRunway(const SceneObject& marker) { Land(Strip::OfRunway(marker)); }
    /// On a wire, or from the hover for a vertical type.
    void LandOnCarrier(int wire = 2);
    /// For a vertical type: comes to the hover over the spot and settles on it.
    void LandVertically(const Strip& spot);
    /// For a vertical type: keeps to a point that moves at `velocity`, facing `heading`.
    void Hover(Vec3 point, Vec3 velocity, float heading);
    /// On the ground or a deck; slows down for the arrival.
    void TaxiTo(Vec3 place, float speed = 8);
    void Stop();

    /// Flies so that the aircraft comes to move at `velocity`: what every manoeuvre in forward flight comes down to.
    void Steer(Vec3 velocity);
    /// With the stick alone. Degrees: nose up, and banked to the right.
    void HoldAttitude(float pitch, float bank);
    /// With the throttle alone.
    void HoldSpeed(float speed);

    /// How often an approach has been broken off.
    int GoArounds() const { return goArounds; }

private:
    /// What differs between the kinds of approach. Lengths are metres.
    struct Landing {
        float GlideSlope; ///< Degrees.
        float HalfWidth;  ///< Farther off the centre line, the approach is broken off.
        float Overshoot;  ///< And when still airborne this far past the aim.
        bool Flares;
    };
    static constexpr Landing RunwayLanding{3.5f, 18, 700, true};
    static constexpr Landing DeckLanding{4, 8, 60, false};

    /// The velocity of something that may have no body.
    struct Tracker {
        Handle<const SceneObject> Target;
        Vec3 Position, Velocity;
        std::uint64_t Step = 0;

        Vec3 Watch(const SceneObject& target);
    };

    /// The last look at the ground ahead, which serves for a moment.
    struct Lookout {
        float Floor = 0, Time = -1;
    };

    static Aircraft& Plane();
    static Vec3 Here();
    static bool IsAirborne();
    static float Heading();
    static float SafeSpeed();
    static float ApproachSpeed();
    static float SteepestBank();
    /// Degrees a second.
    static float TurnRate();
    static float TurnRadius(float speed);

    /// False while a take-off is still needed, or under way.
    bool CleanUp();
    void Travel(float heading, const Cruise& cruise);
    float HeadingTo(Vec3 place);
    /// The least height here that clears the ground ahead, looking up to `reach` metres.
    float FloorAhead(float heading, float clearance, float reach = INFINITY);
    void KeepStation(Vec3 slot, Vec3 velocity, float maxSpeed, float clearance);
    void HoldHoverClimb(float climb);

    /// Gets the aircraft moving with `velocity` across the map while it makes for `height`.
    void SteerAtHeight(Vec3 velocity, float height);

    void RollForTakeOff();
    void LeaveHover();
    static float SteeringFor(const Strip& line);

    void Land(const Strip& strip, const Landing& landing);
    /// False until the aircraft is placed to start the approach.
    bool JoinApproach(const Strip& strip, const Landing& landing);
    void FlyApproach(const Strip& strip, const Landing& landing);

    float dt = 0.02f;    ///< Game time.
    float incidence = 0; ///< Degrees from the path up to the nose, smoothed.
    bool departing = false;
    bool extending = false; ///< Flying away from a point that was too close to turn onto.
    bool inbound = false;
    int goArounds = 0;
    std::optional<Strip> takeOffLine;
    Tracker tracker;
    Lookout lookout;
};

} // namespace torvane

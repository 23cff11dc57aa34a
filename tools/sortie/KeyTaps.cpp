#include "sortie/KeyTaps.h"

#include "aircraft/Aircraft.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "game/maths/Units.h"
#include "levels/Level.h"
#include "sortie/Sortie.h"
#include "sortie/pilot/Hands.h"

#include <fmt/format.h>

namespace torvane {

namespace {

constexpr float TestSpeed = 250 * Units::Knot;
constexpr float TestHeight = 5000 * Units::Foot; ///< Above the sea.
constexpr std::array TapSeconds{0.04f, 0.08f, 0.12f, 0.16f, 0.24f, 0.32f, 0.5f};
/// Held in level flight before each tap, so that the one before has left nothing behind.
constexpr float SteadySeconds = 0.6f;
constexpr float SettledRate = 1; ///< Degrees a second.
/// How long the rate has to stay under `SettledRate` to count as settled, and the longest wait for it.
constexpr float StillSeconds = 1;
constexpr float LongestSettle = 5;
/// How far into a frame a tap begins, as a share of the frame: a hand keeps no time with the screen.
constexpr float PressShare = 0.37f;

/// A flight key, and the angle of the aircraft's attitude that it moves.
struct FlightKey {
    const char* Axis;
    Key Pressed;
    int Angle; ///< Of the Euler angles: 0 pitch, 1 heading, 2 bank.
};

const std::array FlightKeys{FlightKey{"roll", Key::Right, 2}, FlightKey{"pitch", Key::Down, 0},
                            FlightKey{"yaw", KeyOf('d'), 1}};

Aircraft& Plane() {
    return *Level::ActiveLevel->ActiveAircraft;
}

float AngleOf(const FlightKey& key) {
    return Plane().Object().EulerAngles()[key.Angle];
}

/// Gusts stop once the present one has blown over.
void CalmTheAir() {
    Plane().rafficaStrength = 0;
    Plane().rafficaDuration = 0;
    Plane().wind = {};
}

/// Wings level at the test height and speed, on the heading that it has.
void PlaceInLevelFlight() {
    Aircraft& plane = Plane();
    const Vec3 at = plane.Object().Position();
    plane.SetPosition({at.x, TestHeight, at.z});
    plane.Object().SetEulerAngles({0, plane.Object().EulerAngles().y, 0});
    plane.Body().Velocity = plane.Object().Forward() * TestSpeed;
    plane.Body().AngularVelocity = {};
    plane.Velocita = TestSpeed;
}

class TapBench {
public:
    TapBench(ThrowawayGame& game, float fps) : game(game), frameSeconds(1 / fps) {}

    KeyTap Tap(const FlightKey& key, float seconds) {
        for (float steady = 0; steady < SteadySeconds; steady += frameSeconds) {
            PlaceInLevelFlight();
            Frame();
        }
        const float start = AngleOf(key);
        const double press = now + PressShare * frameSeconds, release = press + seconds;
        while (now < release) Frame(key.Pressed, press, release);
        KeyTap tap{key.Axis, seconds, std::abs(DeltaAngle(start, AngleOf(key))), 0};
        WatchSettle(key, start, tap);
        return tap;
    }

private:
    ThrowawayGame& game;
    Hands hands;
    float frameSeconds;
    double now = 0; ///< The end of the last frame.

    void Frame() {
        hands.Relax(frameSeconds);
        game.Tick(frameSeconds);
        now += frameSeconds;
    }

    /// A frame in which `key` may go down at `press` or up at `release`, each told with its moment.
    void Frame(Key key, double press, double release) {
        const double end = now + frameSeconds;
        for (const auto [moment, down] : {std::pair{press, true}, std::pair{release, false}})
            if (moment > now && moment <= end) InputFeed::SetKey(key, down, static_cast<float>(end - moment));
        Frame();
    }

    /// From the release, until the angle has moved by less than `SettledRate` for `StillSeconds`.
    void WatchSettle(const FlightKey& key, float start, KeyTap& tap) {
        float before = AngleOf(key), still = 0;
        for (float time = frameSeconds; time <= LongestSettle && still < StillSeconds; time += frameSeconds) {
            Frame();
            const float angle = AngleOf(key);
            if (std::abs(DeltaAngle(before, angle)) / frameSeconds < SettledRate) {
                still += frameSeconds;
            } else {
                still = 0;
                tap.Degrees = std::abs(DeltaAngle(start, angle));
                tap.SettleSeconds = time;
            }
            before = angle;
        }
    }
};

} // namespace

std::string KeyTap::Json(const std::string& aircraft) const {
    return fmt::format(R"({{"aircraft": "{}", "axis": "{}", "tapSeconds": {}, "degrees": {:.1f}, )"
                       R"("settleSeconds": {:.2f}}})",
                       aircraft, Axis, TapSeconds, Degrees, SettleSeconds);
}

std::vector<KeyTap> TapFlightKeys(ThrowawayGame& game, const std::string& aircraft, float fps) {
    Sortie sortie(game, {.Entry = "0128", .Aircraft = aircraft, .Fps = fps});
    sortie.FlyUntil([] { return Level::ActiveLevel->Started && Plane().Stato == eAereoState::INVOLO; });
    CalmTheAir();
    TapBench bench(game, fps);
    std::vector<KeyTap> taps;
    for (const FlightKey& key : FlightKeys)
        for (const float seconds : TapSeconds) taps.push_back(bench.Tap(key, seconds));
    return taps;
}

} // namespace torvane

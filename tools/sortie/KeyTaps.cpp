#include "sortie/KeyTaps.h"

#include "aircraft/Aircraft.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "game/Units.h"
#include "levels/Level.h"
#include "sortie/Sortie.h"
#include "sortie/pilot/Hands.h"

#include <fmt/format.h>

namespace torvane {

namespace {

constexpr float FrameSeconds = 0.02f;
constexpr float TestSpeed = 250 * Units::Knot;
constexpr float TestHeight = 5000 * Units::Foot; ///< Above the sea.
constexpr std::array TapSeconds{0.04f, 0.08f, 0.12f, 0.16f, 0.24f, 0.32f, 0.5f};
/// Held in level flight before each tap, so that the one before has left nothing behind.
constexpr float SteadySeconds = 0.6f;
constexpr float SettledRate = 1; ///< Degrees a second.
/// How long the rate has to stay under `SettledRate` to count as settled, and the longest wait for it.
constexpr float StillSeconds = 1;
constexpr float LongestSettle = 5;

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
    explicit TapBench(ThrowawayGame& game) : game(game) {}

    KeyTap Tap(const FlightKey& key, float seconds) {
        for (float steady = 0; steady < SteadySeconds; steady += FrameSeconds) {
            PlaceInLevelFlight();
            Frame();
        }
        const float start = AngleOf(key);
        InputFeed::SetKey(key.Pressed, true);
        for (int frame = 0; frame < static_cast<int>(std::round(seconds / FrameSeconds)); ++frame) Frame();
        InputFeed::SetKey(key.Pressed, false);
        KeyTap tap{key.Axis, seconds, std::abs(DeltaAngle(start, AngleOf(key))), 0};
        WatchSettle(key, start, tap);
        return tap;
    }

private:
    ThrowawayGame& game;
    Hands hands;

    void Frame() {
        hands.Relax(FrameSeconds);
        game.Tick(FrameSeconds);
    }

    /// From the release, until the angle has moved by less than `SettledRate` for `StillSeconds`.
    void WatchSettle(const FlightKey& key, float start, KeyTap& tap) {
        float before = AngleOf(key), still = 0;
        for (float time = FrameSeconds; time <= LongestSettle && still < StillSeconds; time += FrameSeconds) {
            Frame();
            const float now = AngleOf(key);
            if (std::abs(DeltaAngle(before, now)) / FrameSeconds < SettledRate) {
                still += FrameSeconds;
            } else {
                still = 0;
                tap.Degrees = std::abs(DeltaAngle(start, now));
                tap.SettleSeconds = time;
            }
            before = now;
        }
    }
};

} // namespace

std::string KeyTap::Json(const std::string& aircraft) const {
    return fmt::format(R"({{"aircraft": "{}", "axis": "{}", "tapSeconds": {}, "degrees": {:.1f}, )"
                       R"("settleSeconds": {:.2f}}})",
                       aircraft, Axis, TapSeconds, Degrees, SettleSeconds);
}

std::vector<KeyTap> TapFlightKeys(ThrowawayGame& game, const std::string& aircraft) {
    Sortie sortie(game, {.Entry = "0128", .Aircraft = aircraft});
    sortie.FlyUntil([] { return Level::ActiveLevel->Started && Plane().Stato == eAereoState::INVOLO; });
    CalmTheAir();
    TapBench bench(game);
    std::vector<KeyTap> taps;
    for (const FlightKey& key : FlightKeys)
        for (const float seconds : TapSeconds) taps.push_back(bench.Tap(key, seconds));
    return taps;
}

} // namespace torvane

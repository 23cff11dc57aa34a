#pragma once

#include "sortie/ThrowawayGame.h"

#include <functional>
#include <memory>
#include <string>

namespace torvane {

class OptionList;
class HumanPilot;
class TestPilot;

/// What is to be flown.
struct SortiePlan {
    std::string Entry; ///< A catalogue id; or, in its place,
    std::string Level; ///< a level template, for which an entry is made
    std::string Scene = "scene1";
    std::string Aircraft; ///< Empty for the entry's own, or else the F18.
    int Seed = 1;
    float Fps = 50;
    std::string Weather; ///< A named sky condition, or empty for the entry's weather.
    std::string Plan; ///< Airports to fly between in the real world, such as "LIPX;LIRF;"; empty for the stored plan.
    float Fuel = -1;  ///< The fuel setting of a free flight, 0..1 with 1 for every tank full; below 0, the player's.
    bool Continue = false;       ///< Resume the flight along the plan where it was interrupted.
    std::string Pilot = "exact"; ///< Or "human", who flies with a player's limits.

    void Describe(OptionList& options);
};

/// One flight of the real game, from its briefing to its result, with the test pilot at the controls.
class Sortie {
public:
    /// A flight that lasts longer than this, in seconds, is given up.
    static constexpr float Endurance = 1500;

    enum class Result { Win, GameOver, Timeout };

    /// Opens the flight's briefing. Throws for an unknown entry, template or aircraft.
    Sortie(ThrowawayGame& game, const SortiePlan& plan);
    ~Sortie();

    /// Flies on until the flight is over, or until `stop` says so after a frame.
    void FlyUntil(const std::function<bool()>& stop);
    Result Fly();
    TestPilot& Pilot() { return *pilot; }
    Result Outcome() const;
    /// The outcome, and how the aircraft ended up, as one line of JSON.
    std::string Report(float wallSeconds) const;

private:
    ThrowawayGame& game;
    float frameSeconds;
    std::unique_ptr<TestPilot> pilot;
    std::unique_ptr<HumanPilot> human; ///< At the controls in the exact pilot's place, when asked for.
};

} // namespace torvane

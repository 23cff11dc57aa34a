/*
 * Turns a SortiePlan into a running flight, steps it in frames of fixed length and reports how it
 * ended. The constructor checks the plan, records the choice in Master and enters the entry's
 * scene; from then on the level and its aircraft are reached through Level::ActiveLevel. FlyUntil
 * lets one pilot act before each tick, and Outcome reads the result from Master. As the selection
 * and the result are held there and not in the Sortie, a flight must be reported before another is
 * set up.
 */
#include "sortie/Sortie.h"

#include "aircraft/Aircraft.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "levels/Level.h"
#include "levels/PlayBox.h"
#include "menus/flight/StartPanelManager.h"
#include "sortie/Command.h"
#include "sortie/SkyConditions.h"
#include "sortie/pilot/HumanPilot.h"
#include "sortie/pilot/TestPilot.h"
#include "world/KW_Main.h"

#include <fmt/format.h>

namespace torvane {

namespace {

using Measure = PlayBox::ChallengerType;

// Keyed by level template name, as --level gives it. A template that is not listed can still be
// flown, but as a free flight without a measure.
const std::map<std::string, Measure, std::less<>> Challenges = {
    {"fastcarrierlanding", Measure::FastCarrierLanding},
    {"softlanding", Measure::SoftLanding},
    {"shortlanding", Measure::ShortLanding},
    {"hitpoint", Measure::HitPoint},
    {"takeofflanding", Measure::TakeoffLanding},
    {"transfert", Measure::Transfert},
    {"maxspeed", Measure::MaxSpeed},
    {"refuelchallenge", Measure::Refuel},
    {"verticallanding", Measure::VerticalLanding},
    {"flynear", Measure::FlyNear},
    {"hangar", Measure::Hangar},
    {"touchandgo", Measure::TouchAndGo},
};

// Indexed by the number of the aircraft's Stato, so the order must follow that enum. Report looks
// names up with at(), which throws for a number past the end.
constexpr std::array StateNames{"INVOLO",    "APPONTAGGIO",  "ATTERRAGGIO", "AMMARAGGIO",    "DECOLLO",
                                "ATERRA",    "INMARE",       "INPONTE",     "ATTERRATOBASE", "ATTERRATOHANGAR",
                                "APPONTATO", "LANCIOPRONTO", "LANCIO",      "ESPLOSO",       "COLLISIONETERRA",
                                "REFUELING", "AMMARATO"};
// In the order of Sortie::Result, whose value is the index.
constexpr std::array ResultNames{"win", "gameover", "timeout"};

/// An entry for a template that the catalogue does not name: a challenge, or else a free flight.
std::shared_ptr<PlayBox> MakeEntry(const SortiePlan& plan) {
    if (!Scene::HasTemplate("Levels/" + plan.Level))
        throw std::runtime_error(fmt::format("no level template \"{}\"", plan.Level));

    const auto challenge = Challenges.find(plan.Level);
    const bool isChallenge = challenge != Challenges.end();
    // Used only when the plan names no aircraft: "verticallanding" alone gives an entry for HAR,
    // and "softlanding" alone one for F18.
    const std::string usual = plan.Level == "verticallanding" ? "HAR" : "F18";
    auto entry = std::make_shared<PlayBox>(
        plan.Level, "", plan.Aircraft.empty() ? usual : plan.Aircraft, plan.Scene, 0, 1, plan.Level, "", "",
        isChallenge ? PlayBox::PlayBoxType::Challenge : PlayBox::PlayBoxType::FreeFlight,
        KW_Weather::GetFromSettings());
    if (isChallenge) entry->challengerType = challenge->second;
    return entry;
}

// Records the plan's choices in Master, step by step, and throws at the first that cannot be met.
// It has to run before the scene is entered, because the scene's name comes from the selected
// entry.
void Select(const SortiePlan& plan) {
    // The two are equal when both are given or both are missing, and either way there is no single
    // thing to fly.
    if (plan.Entry.empty() == plan.Level.empty()) throw std::runtime_error("give either --entry or --level");
    const auto entry = plan.Level.empty() ? PlayBox::Find(plan.Entry) : MakeEntry(plan);
    if (!entry) throw std::runtime_error(fmt::format("no entry \"{}\"", plan.Entry));

    Master::SelectedPlayBox = entry;
    if (!plan.Weather.empty()) {
        const auto condition = FindSkyCondition(plan.Weather);
        if (!condition) throw std::runtime_error(fmt::format("no weather \"{}\"", plan.Weather));
        // A copy, so that the catalogue keeps its own.
        Master::SelectedPlayBox = std::make_shared<PlayBox>(*entry);
        Master::SelectedPlayBox->weather = condition->Weather();
    }
    // The plan's type comes first, then the entry's, then F18. The lookup that follows catches a
    // wrong name from either source.
    Master::Aircraft = !plan.Aircraft.empty() ? plan.Aircraft : !entry->aircraft.empty() ? entry->aircraft : "F18";
    AircraftItem* aircraft = Master::FindAircraft(Master::Aircraft);
    if (!aircraft) throw std::runtime_error(fmt::format("no aircraft \"{}\"", Master::Aircraft));
    if (plan.Fuel > 1) throw std::runtime_error("--fuel must be 1 or less");
    // The default of -1 skips this and leaves the stored setting alone, while 0 is a real setting
    // and is passed on.
    if (plan.Fuel >= 0) aircraft->SetSettingFuel(plan.Fuel);
    if (!plan.Plan.empty()) {
        KW_Main::Init();
        // A plan that loads but yields no targets is refused too, since there would be nowhere to
        // fly.
        if (!KW_Main::FlightPlan.LoadData(plan.Plan) || KW_Main::FlightPlan.targets.empty())
            throw std::runtime_error(fmt::format("no airport in the plan \"{}\"", plan.Plan));
    }
    // Resuming is settled last, because the check needs the selected entry and the flight plan
    // already in place.
    if (!plan.Continue) return;
    // As the briefing offers it: the same entry, along the plan that was being flown.
    if (!StartPanelManager::CanContinue(*Master::SelectedPlayBox))
        throw std::runtime_error(fmt::format("no interrupted flight of entry {} along this plan", entry->ID));
    Master::SelectedPlayBox->Continue = true;
}

} // namespace

void SortiePlan::Describe(OptionList& options) {
    options.Optional("--entry", Entry, "The catalogue entry to fly, such as 0126");
    options.Optional("--level", Level, "In place of an entry, a level template, such as softlanding");
    options.Optional("--scene", Scene, "The scene for --level");
    options.Optional("--aircraft", Aircraft, "The type to fly; by default the entry's own, or the F18");
    options.Optional("--seed", Seed, "The same seed gives the same flight");
    options.Optional("--fps", Fps, "Frames a second");
    options.Optional("--weather", Weather,
                     "In place of the entry's: dawn, noon, dusk, night, fog, rain, storm, snow...");
    options.Optional("--plan", Plan, "The flight plan over the real world, such as \"LIPX;LIRF;\"");
    options.Optional("--fuel", Fuel, "The fuel of a free flight, from 0 to 1 for every tank full");
    options.Optional("--pilot", Pilot,
                     "exact, or human: late sight, five decisions a second and the keys alone, as a player has");
}

Sortie::Sortie(ThrowawayGame& game, const SortiePlan& plan) : game(game), frameSeconds(1 / plan.Fps) {
    // Written as a negated comparison so that NaN is refused as well. The initializer has already
    // divided by Fps, but the throw comes before frameSeconds is used.
    if (!(plan.Fps >= 1)) throw std::runtime_error("--fps must be 1 or more");
    if (plan.Pilot != "exact" && plan.Pilot != "human") throw std::runtime_error("--pilot must be exact or human");
    Select(plan);
    game.Enter(Master::SelectedPlayBox->sceneName());
    if (!Level::ActiveLevel) throw std::runtime_error("the entry's scene has no level");
    // Made even when the human pilot flies, so that Pilot() has an object to refer to.
    pilot = std::make_unique<TestPilot>();
    if (plan.Pilot == "human") human = std::make_unique<HumanPilot>();
}

// Defined here because the header only declares the two pilot classes, and unique_ptr needs the
// complete types to delete them.
Sortie::~Sortie() = default;

// The time limit counts from this call, so a second call gets a new allowance of 1500 seconds. As
// `stop` is asked only after a tick, a level that has not ended flies at least one frame even if
// the condition already holds.
void Sortie::FlyUntil(const std::function<bool()>& stop) {
    const float deadline = Time::Real() + Endurance;
    while (!Level::ActiveLevel->HasEnded() && Time::Real() < deadline) {
        // The pilot acts before the tick, so that the frame is run with the input just chosen.
        if (human) human->Act();
        else pilot->Act(frameSeconds);
        game.Tick(frameSeconds);
        if (stop()) return;
    }
}

Sortie::Result Sortie::Fly() {
    FlyUntil([] { return false; });
    return Outcome();
}

// Whatever is neither a win nor a game over counts as a timeout, and that includes a flight asked
// about before it has finished.
Sortie::Result Sortie::Outcome() const {
    if (Master::GameState == eGameState::WIN) return Result::Win;
    return Master::GameState == eGameState::GAMEOVER ? Result::GameOver : Result::Timeout;
}

// Reads the live level and its aircraft, so the flight's scene must still be loaded. The doubled
// braces are how fmt writes a single literal one.
std::string Sortie::Report(float wallSeconds) const {
    const Level& level = *Level::ActiveLevel;
    const Aircraft& aircraft = *level.ActiveAircraft;
    return fmt::format(R"({{"entry": "{}", "aircraft": "{}", "result": "{}", "level_time": {:.2f}, "state": "{}", )"
                       R"("wire": {}, "landed_on": "{}", "wall_seconds": {:.2f}}})",
                       Master::SelectedPlayBox->ID, level.AircraftModel(), ResultNames[static_cast<int>(Outcome())],
                       level.LevelTime, StateNames.at(static_cast<int>(aircraft.Stato)), aircraft.WireNumber,
                       aircraft.AtterratoIn, wallSeconds);
}

} // namespace torvane

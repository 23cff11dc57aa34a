/*
 * Turns a catalogue entry into what the menus and the flight need: texts, scene, fuel, and a
 * record that is formatted and ranked. `MeasureOf` is the one table behind units, number formats
 * and the direction of comparison, so `formatValue` and `compareValue` agree on what a result
 * means. The constructor fills the texts and loads the record; `SaveScore` later writes a better
 * result to the settings under the key built from `levelName`. Throughout, a result of 0 stands
 * for none.
 */
#include "levels/PlayBox.h"

#include "engine/core/Random.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Localization.h"
#include "game/Master.h"

#include <fmt/format.h>

namespace torvane {

namespace {

/// How one kind of result is written and ranked.
struct Measure {
    std::string_view Unit;
    std::string_view Picture; ///< Empty for a time.
    std::string_view Suffix;
    // What `formatValue` returns for 0.
    std::string_view NoResult;
    bool LowerIsBetter;
};

// A new kind of result needs a case here, or it is shown and ranked as points, like `Score`.
Measure MeasureOf(PlayBox::ChallengerType type) {
    using enum PlayBox::ChallengerType;
    switch (type) {
    case FastCarrierLanding:
    case TakeoffLanding:
    case Transfert:
    case Refuel:
    case VerticalLanding:
    case Hangar:
    case LevelTime: return {"sec", "", "", "--:--.--", true};
    case ShortLanding:
    case HitPoint:
    case FlyNear: return {"mt", "#,##0.00", " mt", "--", true};
    case SoftLanding: return {"mt/sec", "0.000", " mt/sec", "--", true};
    case MaxSpeed: return {"Kn", "#,##0.00", " kn", "--", false};
    case TouchAndGo: return {"", "#,##0", "", "0", false};
    case Score: break;
    }
    return {"Pt", "#,##0", " Pt", "", false};
}

// Cuts off rather than rounds: 83.25 gives 83 whole seconds and prints as 01:23.250. Minutes do
// not roll over into hours, so 3725 seconds print as 62:05.000.
std::string FormatResultTime(float seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}.{:03}", whole / 60, whole % 60, static_cast<int>((seconds - whole) * 1000));
}

/// A mission and a lesson keep their best time: the lower the better.
bool IsTimed(PlayBox::PlayBoxType type) {
    return type == PlayBox::PlayBoxType::Mission || type == PlayBox::PlayBoxType::Tutorials;
}

} // namespace

// Several parameters share their names with members and have been moved from by the time the body
// runs. The body therefore leaves the work to methods, which see the members. Both calls need
// `levelName`, and `FillTexts` also needs the type, the index and the scenario.
PlayBox::PlayBox(std::string id, std::string scenarioName, std::string aircraft, std::string sceneName, int tab,
                 int index, std::string levelName, std::string oldLevelName, std::string nextId, PlayBoxType type,
                 KW_Weather weather)
    : ID(std::move(id)), levelName(std::move(levelName)), tab(tab), aircraft(std::move(aircraft)),
      oldLevelName(std::move(oldLevelName)), playBoxType(type), index(index), weather(std::move(weather)),
      challengerType(IsTimed(type) ? ChallengerType::LevelTime : ChallengerType::Score),
      randomAircraft(type == PlayBoxType::Competition), nextID(std::move(nextId)),
      ScenarioName(std::move(scenarioName)), scene(std::move(sceneName)) {
    FillTexts();
    LoadRecord();
}

AircraftItem* PlayBox::AircraftItem() const {
    return aircraft.empty() ? &Master::SelectedAircraftItem() : Master::FindAircraft(aircraft);
}

std::string PlayBox::sceneName() const {
    if (!scene.empty()) return scene;
    std::vector<std::string> standardScenes;
    // Scenarios that are not marked as standard stay out of the draw.
    for (const ScenarioItem& scenario : Master::Scenarios)
        if (scenario.isStandard) standardScenes.push_back(scenario.Scene);
    return Random::Pick(standardScenes);
}

// Free flights take the load from the settings, while missions, lessons and challenges start with
// the aircraft's internal fuel. An imposed aircraft must be known to `Master`, since its item is
// dereferenced here.
float PlayBox::InitialFuel() const {
    switch (playBoxType) {
    case PlayBoxType::FreeFlight:
    case PlayBoxType::FlightSimulator: return AircraftItem()->GetSettingFuelKg();
    case PlayBoxType::Competition: return AircraftItem()->GetFuelKg(Random::Value());
    default: return AircraftItem()->InternalFuel;
    }
}

std::string PlayBox::formatUnit() const {
    return std::string(MeasureOf(challengerType).Unit);
}

std::string PlayBox::formatValue(float value) const {
    const Measure measure = MeasureOf(challengerType);
    // Tested first, or a missing time would be printed as 00:00.000 instead of dashes.
    if (value == 0) return std::string(measure.NoResult);
    if (measure.Picture.empty()) return FormatResultTime(value);
    return Master::AppCulture.Format(value, measure.Picture).append(measure.Suffix);
}

// A missing `a` loses even to a missing `b`, so a medal is not given without a result. For a time,
// 80 against 90 gives 1 - 0 = 1, and 80 is better. A tie gives 0 where lower is better and -1
// otherwise; neither is positive, so an equal result does not count as beating the other.
int PlayBox::compareValue(float a, float b) const {
    if (a == 0) return -1;
    if (b == 0) return 1;
    if (MeasureOf(challengerType).LowerIsBetter) return (a < b) - (a > b);
    return a < b ? -1 : 1;
}

void PlayBox::LoadRecord() {
    record = Settings::GetFloat(RecordKey());
    if (oldLevelName.empty()) return;
    if (const float oldRecord = Settings::GetFloat(oldLevelName); oldRecord > record) SaveScore(oldRecord);
}

void PlayBox::SaveScore(float result) {
    score = result;
    // Read afresh instead of taken from `record`, which may be older than the last stored result.
    const float stored = Settings::GetFloat(RecordKey());
    beaten = stored;
    // With a stored time of 90, a result of 80 compares as 1 and replaces it, while 95 compares as
    // -1 and leaves it. `score` and `beaten` are updated either way.
    if (stored == 0 || compareValue(result, stored) > 0) Settings::SetFloat(RecordKey(), result);
}

void PlayBox::FillTexts() {
    switch (playBoxType) {
    case PlayBoxType::Mission: FillNumberedTexts("mission", "MISSION"); break;
    case PlayBoxType::Tutorials: FillNumberedTexts("tutorial", "TRAINING"); break;
    case PlayBoxType::FreeFlight: FillFreeFlightTexts(); break;
    case PlayBoxType::Competition:
    case PlayBoxType::FlightSimulator: FillStandaloneTexts(); break;
    case PlayBoxType::Challenge: break;
    }
}

// `kindKey` is looked up in the player's language for the button and the box, while `kind` goes
// unchanged into the numbered header.
void PlayBox::FillNumberedTexts(std::string_view kindKey, std::string_view kind) {
    ButtonTitle = Localization::Get(kindKey);
    BoxTitle = fmt::format("{} {}", ButtonTitle, index);
    Title = ButtonDescription = Localization::Get(levelName + "ButtonDescr");
    const std::string briefingKey = levelName + "BoxDescr";
    // A level without a briefing of its own shows its short description instead.
    BoxDescription = Localization::Has(briefingKey) ? Localization::Get(briefingKey) : ButtonDescription;
    Number(kind);
}

void PlayBox::FillFreeFlightTexts() {
    // Variants of a level share the texts of the part before the underscore: "ABC_2" looks up
    // "ABC". Without an underscore `find` returns `npos`, and `substr` keeps the whole name.
    const std::string stem = levelName.substr(0, levelName.find('_'));
    BoxTitle = ButtonTitle = Title = Localization::Get(stem + "ButtonDescr");
    BoxDescription = ButtonDescription = Localization::Get(stem + "BoxDescr");
    Number("FREE FLIGHT");
}

void PlayBox::FillStandaloneTexts() {
    Title = ButtonTitle = BoxTitle = TitleAndNumber = FullTitleAndNumber = Localization::Get(levelName + "ButtonTitle");
    // Assigned anew before the position is appended below, so repeated calls do not pile up lines.
    ButtonDescription = Localization::Get(levelName + "ButtonDescr");
    if (ID == ResumableID && Settings::Has("ContinueData_Aircraft")) {
        const std::string position = KW_Coordinate::FormatCoordinate(Settings::GetFloat("ContinueData_Latitude"),
                                                                     Settings::GetFloat("ContinueData_Longitude"));
        ButtonDescription += fmt::format("\n{} {}", Localization::Get("Continue"), position);
    }
    BoxDescription = ButtonDescription;
}

void PlayBox::Number(std::string_view kind) {
    // Index 3 of the missions gives "MISSION 03".
    TitleAndNumber = fmt::format("{} {:02}", kind, index);
    // The scenario's name is its id too: its text, where the language has one, is what the header shows.
    const std::string scenario = Localization::Has(ScenarioName) ? Localization::Get(ScenarioName) : ScenarioName;
    FullTitleAndNumber = scenario + " // " + TitleAndNumber;
}

} // namespace torvane

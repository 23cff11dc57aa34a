/*
 * Sets up the simulator's flights on world coordinates: one along the flight plan that can be left
 * and resumed, approaches that begin in the air, and a free flight. OnCreate chooses lat, lon and
 * the start values first, because the base set-up and the world load that follow depend on them,
 * and adds the steps last. The plan flight keeps its state in Settings: GameOver writes it if the
 * aircraft is still flying, and a later OnCreate reads it back. A win, a fresh start or any other
 * end deletes it.
 */
#include "levels/simulator/Level6Missions.h"

#include "aircraft/Aircraft.h"
#include "controls/InputManager.h"
#include "engine/core/Random.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Time.h"
#include "engine/ui/Localization.h"
#include "game/Master.h"
#include "levels/ChallengerRelativePosition.h"
#include "levels/PlayBox.h"
#include "levels/steps/FlightSteps.h"
#include "levels/steps/LandingSteps.h"
#include "levels/steps/TakeOffSteps.h"
#include "levels/steps/TextMessageEntity.h"
#include "navigation/KW_ILS.h"
#include "world/KW_Main.h"
#include "world/KW_WorldManager.h"

#include <fmt/format.h>

namespace torvane {
namespace {

using enum eAereoState;

constexpr std::string_view HomeAirport = "LIPX";
constexpr float ApproachRing = 20000;

namespace Keys {
constexpr std::string_view Aircraft = "ContinueData_Aircraft", Latitude = "ContinueData_Latitude",
                           Longitude = "ContinueData_Longitude", Altitude = "ContinueData_Altitude",
                           Heading = "ContinueData_Heading", InitialFuel = "ContinueData_InitialFuel",
                           FuelLeft = "ContinueData_FuelLeft", CurrentStep = "ContinueData_CurrentStep",
                           Speed = "ContinueData_Speed", LevelTime = "ContinueData_LevelTime",
                           StartIdent = "ContinueData_Start_Ident", EndIdent = "ContinueData_End_Ident",
                           PointCount = "ContinueData_PointCount";
} // namespace Keys

KW_WorldManager& World() {
    return *KW_WorldManager::instance;
}

PlayBox& Entry() {
    return *Master::SelectedPlayBox;
}

/// The aircraft of a stored flight, if the game has it.
torvane::AircraftItem* StoredAircraft() {
    return Master::FindAircraft(Settings::GetString(Keys::Aircraft));
}

LevelStep& TakeOffFrom(Level& level, const KW_Waypoint& airport) {
    return level.AddStep<LevelStep_TakeOff>().Target(airport.Ident).Within(1000).Orders("msg_takeoffairbase");
}

void LandAt(Level& level, const KW_Waypoint& airport) {
    level.AddStep<LevelStep_LandingAirbase>()
        .ClearsToLand()
        .Target(airport.Ident)
        .Briefing("msg_landonairbase")
        .Calls("landairbase");
}

} // namespace

// With the "real" weather engine the base class's weather is left out, so that it does not replace
// the real one.
void Level6_Mission::LoadWeatherSet() {
    if (Master::WeatherEngine != "real") Level_Replay::LoadWeatherSet();
}

// A plan that has points is used as it stands; only the fallback needs KW_Main::Init, which has to
// run before the airport is looked up.
std::shared_ptr<KW_Waypoint> Level6_Mission::Departure() {
    const auto& points = KW_Main::FlightPlan.points;
    if (!points.empty()) return points.front();
    KW_Main::Init();
    return KW_Main::getAirport(HomeAirport);
}

// A plan of one point has no separate end, so with 0 or 1 points this is the departure; from 2
// points on it is the last one.
std::shared_ptr<KW_Waypoint> Level6_Mission::Destination() {
    const auto& points = KW_Main::FlightPlan.points;
    return points.size() >= 2 ? points.back() : Departure();
}

// The flight along the plan.

bool Level6_Mission01::HasContinueData() {
    // The aircraft key stands for the whole record: WriteContinueData sets it together with the
    // rest, and deleteContinueData removes it.
    return Settings::Has(Keys::Aircraft);
}

// The play box is tested first because Entry dereferences it. Stored data alone is not enough; the
// entry must also have been opened with Continue set.
bool Level6_Mission01::Continuing() const {
    return Master::SelectedPlayBox && Entry().Continue && HasContinueData();
}

std::string Level6_Mission01::AircraftModel() const {
    if (!Continuing()) return Master::Aircraft;
    // A stored id that the game does not know stands for the selected aircraft.
    const torvane::AircraftItem* stored = StoredAircraft();
    return stored ? stored->ID : Master::Aircraft;
}

// The start values are set before the base set-up, and Continue runs after LoadWorld, because it
// needs both the aircraft and the loaded world. The steps are added for a resumed flight too, with
// the points already passed marked as done.
void Level6_Mission01::OnCreate() {
    const bool continuing = Continuing();
    if (continuing) {
        StartCarrello = eGearState::UP;
        if (torvane::AircraftItem* flown = Master::FindAircraft(AircraftModel()))
            flown->SetSettingFuelKg(Settings::GetFloat(Keys::InitialFuel, flown->GetSettingFuelKg()));
    } else {
        StartCarrello = eGearState::DOWN;
    }
    RandomStart = false;
    const std::shared_ptr<KW_Waypoint> departure = Departure();
    lat = departure->Latitude;
    lon = departure->Longitude;

    if (continuing) {
        // The departure's coordinates, set just above, serve as defaults, so a missing key leaves
        // the start at that airport.
        lat = Settings::GetFloat(Keys::Latitude, lat);
        lon = Settings::GetFloat(Keys::Longitude, lon);
        StartY = Settings::GetFloat(Keys::Altitude, 8000);
        StartRotationY = Settings::GetFloat(Keys::Heading, 0);
        StartSpeed = Settings::GetFloat(Keys::Speed, 200);
        StartPotenza = 0.7f;
    }
    Level_Replay::OnCreate();
    World().LoadWorld(lat, lon);

    if (continuing) {
        Continue();
    } else {
        // Has to come before the save point is read below, so that a new flight finds no progress
        // from an earlier one.
        deleteContinueData();
        TakeOffFrom(*this, *departure);
    }

    const auto& points = KW_Main::FlightPlan.points;
    if (points.size() > 1) {
        const int reached = Settings::GetInt(FLIGHTPLANE_SAVEPOINT, -1);
        // Starts at 1 because point 0 is the departure.
        for (int i = 1; i < int(points.size()); ++i) {
            const KW_Waypoint& point = *points[i];
            // Compares pointers, not coordinates: the same shared point is not added twice, while
            // an equal copy would be.
            if (std::ranges::none_of(World().Waypoints, [&](const auto& known) { return known == points[i]; }))
                World().Waypoints.push_back(points[i]);
            auto& step = AddStep<LevelStep_FlyToFlightPlanePoint>();
            step.PlayerPrefsSavePointName = FLIGHTPLANE_SAVEPOINT;
            // The index is the position in the plan, the same count that the save point is
            // compared with when a flight is resumed.
            step.FlyPlaneIndex = i;
            step.Latitude = point.Latitude;
            step.Longitude = point.Longitude;
            // Airports are targeted by Ident and count as reached from twice as far as other
            // points, which are targeted by uid.
            if (point.isAirport())
                step.Target(point.Ident).Within(10000).Orders("msg_flytoairbase").Calls("flyairbase");
            else step.Target(point.uid).Within(5000).Says("msg_flytotarget").Calls("flynextwaypoint");
            // With a stored save point of 2 in a plan of 4 points, a resumed flight has points 1
            // and 2 accomplished and point 3 still to fly. A fresh flight has none accomplished,
            // whatever is stored.
            step.Accomplished = continuing && i <= reached;
        }
        LandAt(*this, *points.back());
    } else {
        // With 0 or 1 points there is no route, so the flight has no landing step and stays free.
        AddStep<LevelStep_FreeFlight>().Target(departure->Ident).Orders("msg_freeflight");
    }
}

// Puts the aircraft back where it was left, at the stored speed and heading and with the gear up.
// The state becomes INVOLO even if the flight was left while refuelling. LevelTime goes on from
// the stored value, so the clock covers both sittings; a missing fuel key keeps the fuel that the
// set-up gave.
void Level6_Mission01::Continue() {
    Aircraft& aircraft = *ActiveAircraft;
    aircraft.SetPosition(lat, lon, StartY);
    aircraft.Velocita = StartSpeed;
    aircraft.Stato = INVOLO;
    InputManager::ActiveInputManager->InitializeInputGUI(eGearState::UP, StartPotenza);
    aircraft.Object().SetEulerAngles({0, StartRotationY, 0});
    aircraft.FuelLeft = Settings::GetFloat(Keys::FuelLeft, aircraft.FuelLeft);
    LevelTime = Settings::GetFloat(Keys::LevelTime, 0);
}

// Marking the record as settled keeps a GameOver that follows the win from storing the finished
// flight again.
void Level6_Mission01::Win() {
    Level_Replay::Win();
    deleteContinueData();
    recordSettled = true;
}

// Only the first call decides about the record; later calls just reach the base class.
void Level6_Mission01::GameOver(std::string_view message) {
    Level_Replay::GameOver(message);
    if (recordSettled) return;
    recordSettled = true;
    // Refuelling is flying too: leaving then keeps the flight.
    const eAereoState state = ActiveAircraft ? ActiveAircraft->Stato : ESPLOSO;
    // A missing aircraft was given the state ESPLOSO above, so it leads to the delete, and
    // WriteContinueData can rely on having one.
    if (state == INVOLO || state == REFUELING) WriteContinueData();
    else deleteContinueData();
}

// Needs an active aircraft and a selected play box. What is written here is read back by OnCreate
// and Continue, with the same keys and units.
void Level6_Mission01::WriteContinueData() {
    const Aircraft& aircraft = *ActiveAircraft;
    const auto& points = KW_Main::FlightPlan.points;
    Settings::SetString(Keys::Aircraft, AircraftItem ? AircraftItem->ID : Master::Aircraft);
    // Where the aircraft is, which may be some way from where the world was last loaded.
    constexpr float MetresPerDegree = 111320;
    const float latitude = World().CurrentLatitude, longitude = World().CurrentLongitude;
    // The offset in metres from the point of the world's current coordinates, x to the east and z
    // to the north.
    const Vec3 away = aircraft.Object().Position() - World().WorldPositionFromCoords(latitude, longitude);
    // A degree of longitude shrinks with the cosine of the latitude. At latitude 60, where the
    // cosine is 0.5, an offset of 55660 in x and 111320 in z adds one degree to each. The floor of
    // 0.05 keeps the divisor away from zero near the poles. KW_Coordinate takes the longitude
    // first.
    const KW_Coordinate place(longitude + away.x / (MetresPerDegree * std::max(CosDeg(latitude), 0.05f)),
                              latitude + away.z / MetresPerDegree);
    Settings::SetFloat(Keys::Latitude, place.Latitude);
    Settings::SetFloat(Keys::Longitude, place.Longitude);
    Settings::SetFloat(Keys::Altitude, aircraft.Object().Position().y);
    Settings::SetFloat(Keys::Heading, aircraft.Object().EulerAngles().y);
    // The tank setting at the start, not what is left; resuming puts it back on the aircraft's
    // catalogue entry before the base set-up.
    Settings::SetFloat(Keys::InitialFuel, Entry().InitialFuel());
    Settings::SetFloat(Keys::FuelLeft, aircraft.FuelLeft);
    Settings::SetInt(Keys::CurrentStep, CurrentStepIndex);
    Settings::SetFloat(Keys::Speed, aircraft.Velocita);
    Settings::SetFloat(Keys::LevelTime, LevelTime);
    Settings::SetString(Keys::StartIdent, points.empty() ? HomeAirport : std::string_view(points.front()->Ident));
    Settings::SetString(Keys::EndIdent, points.empty() ? HomeAirport : std::string_view(points.back()->Ident));
    Settings::SetInt(Keys::PointCount, int(points.size()));
    Settings::Save();

    // The entry's text now also shows where the flight was left; deleteContinueData puts the plain
    // description back.
    const std::string text =
        fmt::format("{}\n{} {}", Localization::Get(Entry().levelName + "ButtonDescr"), Localization::Get("Continue"),
                    KW_Coordinate::FormatCoordinate(place.Latitude, place.Longitude));
    Entry().ButtonDescription = Entry().BoxDescription = text;
}

// The save point goes as well, or the next flight could find old progress. Deleting an absent
// record is an ordinary case, as each fresh start comes through here. The entry's text is reset
// only if a play box is selected.
void Level6_Mission01::deleteContinueData() {
    for (const std::string_view key : {Keys::Aircraft, Keys::Latitude, Keys::Longitude, Keys::Altitude, Keys::Heading,
                                       Keys::InitialFuel, Keys::FuelLeft, Keys::CurrentStep, Keys::Speed,
                                       Keys::LevelTime, Keys::StartIdent, Keys::EndIdent, FLIGHTPLANE_SAVEPOINT})
        Settings::Delete(key);
    Settings::Save();
    if (Master::SelectedPlayBox)
        Entry().ButtonDescription = Entry().BoxDescription = Localization::Get(Entry().levelName + "ButtonDescr");
}

// The approaches.

void Level6_Approach::OnCreate() {
    randomStartRangeMin = ApproachRing;
    destination = Target();
    lat = destination->Latitude;
    lon = destination->Longitude;
    Level_Replay::OnCreate();
    World().LoadWorld(lat, lon);
    AddFlyTo(*destination);
    LandAt(*this, *destination);
}

void Level6_Approach::AddFlyTo(const KW_Waypoint& target) {
    auto& step = AddStep<LevelStep_FlyToCoordinate>();
    step.Latitude = lat;
    step.Longitude = lon;
    step.Target(target.Ident).Within(10000).Orders("msg_flytoairbase").Calls("flyairbase");
}

// Looks for markers whose id starts with the airport's Ident and an underscore, such as "LIPX_";
// the underscore keeps out longer idents that begin alike. The lowest runwayOrder wins, and on a
// tie the first one found stays: orders 3, 1, 1 give the second marker.
void Level6_Approach::StartMission() {
    // From the destination's first approach; without one the start on the ring stands.
    const KW_ILS* approach = nullptr;
    for (const KW_ILS* marker : KW_ILS::AllILSs)
        if (marker && marker->ILS_ID.starts_with(destination->Ident + "_") &&
            (!approach || marker->runwayOrder < approach->runwayOrder))
            approach = marker;
    if (approach) {
        // The start is drawn relative to the marker: 10 to 16 km away, up to 40 degrees either
        // side of 180, with the heading up to 20 degrees off and the altitude between 2000 and
        // 5000.
        ChallengerRelativePosition start{.startFling = true};
        start.positionAngle = float(Random::Range(140, 220));
        start.distance = float(Random::Range(-10000, -16000));
        start.directionAngle = float(Random::Range(-20, 20));
        start.altitude = float(Random::Range(5000, 2000));
        setChallengerPosition(approach->Object(), start);
    }
    // Comes last, so that the mission starts from the position set above.
    Level_Replay::StartMission();
}

// Init has to run before the list is read. The draw relies on the upper bound being left out: with
// 5 airports the index runs from 0 to 4. An empty list gives the departure instead.
std::shared_ptr<KW_Waypoint> Level6_Mission03::Target() {
    KW_Main::Init();
    if (KW_Main::Airports.empty()) return Departure();
    return KW_Main::Airports[std::size_t(Random::Range(0, int(KW_Main::Airports.size())))];
}

// Names the airport in the message, since a random draw leaves the player no other way to know it.
// A target that is not a KW_Airport gives a null cast, and its name and country are left empty.
void Level6_Mission03::AddFlyTo(const KW_Waypoint& target) {
    const auto* airport = dynamic_cast<const KW_Airport*>(&target);
    TextMessageEntity message;
    message.text = fmt::format("{} {} ({})\n{}", target.Ident, airport ? airport->Name : "",
                               airport ? airport->Country : "", Localization::Get("msg_flytoairbase"));
    message.delay = 0;
    message.duration = 8;
    auto& step = AddStep<LevelStep_FlyToCoordinate>();
    step.Latitude = lat;
    step.Longitude = lon;
    step.Target(target.Ident).Within(10000).Briefing("msg_flytoairbase").Says(message).Calls("flyairbase");
}

// Only the plan's first point matters here; the rest of the route adds no steps, and there is no
// landing to complete.
void Level6_Mission04::OnCreate() {
    RandomStart = false;
    StartCarrello = eGearState::DOWN;
    const std::shared_ptr<KW_Waypoint> departure = Departure();
    lat = departure->Latitude;
    lon = departure->Longitude;
    Level_Replay::OnCreate();
    World().LoadWorld(lat, lon);
    TakeOffFrom(*this, *departure);
    AddStep<LevelStep_FreeFlight>().Target(departure->Ident).Orders("msg_freeflight");
}

} // namespace torvane

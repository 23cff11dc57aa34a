/*
 * Checks airports one after another in a throwaway game and reports those with a fault. Run picks
 * the airports and opens one flight that they all share; Inspect tests the stored layout, then
 * loads the world at the airport, ticks the game until the generator is done and probes the
 * terrain along the runways. Photograph relies on the scene that Inspect leaves behind, so it runs
 * before the next airport is loaded. Faults are printed as they are found, and a JSON summary
 * closes the output.
 */
#include "sortie/AirportsCommand.h"

#include "airports/KAirportCompactDatabase.h"
#include "airports/KAirportDesignerBuilding.h"
#include "airports/MobileAirportGenerator.h"
#include "engine/core/Text.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/quality/QualitySet.h"
#include "game/scene/Layers.h"
#include "sortie/WorldFlight.h"
#include "world/KW_Main.h"

#include <fmt/format.h>

#include <filesystem>

namespace torvane {
namespace {

// Bounds the wait in Inspect, so that an airport that never finishes is reported and does not hang
// the run.
constexpr int MostFramesToBuild = 2000;
constexpr float Sampling = 50;     ///< Metres between the points at which a runway is checked.
constexpr float Tolerance = 0.05f; ///< How far the terrain may reach above the paving, in metres.

// The corners go round the edge in order, so that they form a simple polygon for ClipPaths. A
// runway 3000 m long and 45 m wide reaches 1500 m along and 22.5 m across from its centre.
std::vector<Vec3> RunwayOutline(const KAirportDesignerRunway& runway) {
    const Vec3 along = runway.Forward() * (runway.lenght / 2), across = runway.Right() * (runway.NormalizedWidth() / 2);
    const Vec3 centre = runway.Center();
    return {centre - along - across, centre + along - across, centre + along + across, centre - along + across};
}

/// Where a building stands on the airport plane, roughly.
std::vector<Vec3> Footprint(const KAirportCompactDefinition& layout, std::size_t index) {
    const std::string& code = layout.buildings[index];
    const Vec3 place = layout.buildingsPositions[index];
    const float heading = layout.buildingsRotation[index];
    Vec2 min{-10, -10}, max{10, 10}; // A tower.
    // Unlike the other two boxes, this one is not centred on the building's position: it reaches
    // 40 m to one side and 80 m forward, so the heading swings it around its corner.
    if (code.starts_with("STDB_")) min = {-40, 0}, max = {0, 80};
    else if (KAirportDesignerOtherBuilding::isHangar(code)) min = {-40, -35}, max = {40, 35};
    std::vector<Vec3> outline;
    for (const Vec2 corner : {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)})
        outline.push_back(place + AngleAxis(heading, AxisY) * Vec3(corner.x, 0, corner.y));
    return outline;
}

// Stops at the first template that the scene lacks, and writes `fault` only when it returns false.
// A code that decodes as a terminal needs the template of each of its parts; any other code needs
// a single one.
bool HasEveryPart(const KAirportCompactDefinition& layout, std::string& fault) {
    for (const std::string& code : layout.buildings) {
        std::vector<std::string> templates;
        if (const auto terminal = KAirportDesignerBuilding::DecodeByString(code)) {
            for (const auto& [part, storey] : terminal->Parts())
                templates.push_back(fmt::format("kworld/buildings/{}/{}",
                                                KAirportDesignerBuilding::building_types[terminal->build_type], part));
            // A terminal without parts gets an empty path, which the check below counts as
            // missing; with no path at all it would pass.
            if (templates.empty()) templates.emplace_back();
        } else {
            templates.push_back(KAirportDesignerOtherBuilding::TemplateOf(code));
        }
        for (const std::string& path : templates)
            if (path.empty() || !Scene::HasTemplate(path)) {
                fault = fmt::format("the building {} lacks \"{}\"", code, path);
                return false;
            }
    }
    return true;
}

/// The first point of a runway where the ground stands above the paving; none when it stands nowhere.
std::optional<float> TerrainOver(const SceneObject& airport, const KAirportDesignerRunway& runway) {
    // The airport's own height stands for the paving along the whole runway. The result is how
    // many metres the ground rises above it, not where.
    const float paving = airport.Position().y;
    // A runway of 3000 m is probed at 61 places from -1500 to 1500, each at both edges and on the
    // centre line: 183 rays at most.
    for (float along = -runway.lenght / 2; along <= runway.lenght / 2; along += Sampling)
        for (const float across : {-0.5f, 0.0f, 0.5f}) {
            const Vec3 local =
                runway.Center() + runway.Forward() * along + runway.Right() * (across * runway.NormalizedWidth());
            const Vec3 point = airport.TransformPoint(local);
            // The ray starts 5000 m above the paving and ends 5000 m below it, so it meets high
            // ground from above. A hit 0.04 m over the paving passes; one at 0.06 m is returned.
            const auto hit =
                Physics::Raycast({{point.x, paving + 5000, point.z}, -AxisY}, 10000, MaskOf(Layers::Ground));
            if (hit && hit->Point.y > paving + Tolerance) return hit->Point.y - paving;
        }
    return std::nullopt;
}

/// Why an airport is not sound, or nothing when it is.
std::optional<std::string> Inspect(ThrowawayGame& game, WorldFlight& flight, const KW_Airport& airport) {
    // The layout is tested first, as that needs no world; an airport that fails here is never
    // built.
    const auto layout = flight.World().AirportCompactDatabase->Get(airport.Ident);
    if (!layout) return "no layout";
    std::string fault;
    if (!HasEveryPart(*layout, fault)) return fault;
    // Cutting the runway out of the footprint shows how much they overlap, and up to 1 m² is let
    // pass. A tower covers 400 m²: if 100 of them lie on the runway, 300 remain, which is less
    // than 399, so it is a fault.
    for (const KAirportDesignerRunway& runway : layout->runways)
        for (std::size_t j = 0; j < layout->buildings.size(); ++j)
            if ((ClipPaths(Footprint(*layout, j)) - ClipPaths(RunwayOutline(runway))).Area() <
                ClipPaths(Footprint(*layout, j)).Area() - 1)
                return fmt::format("the building {} stands on runway {}", layout->buildings[j], runway.low_Ident);

    flight.World().LoadWorld(airport.Latitude, airport.Longitude);
    flight.Settle();
    const MobileAirportGenerator* generator = nullptr;
    // The airport is looked up anew each frame, since its object may appear only after some ticks.
    // The test comes before the tick, so a finished airport costs no further frame.
    for (int frame = 0; frame < MostFramesToBuild; ++frame) {
        const SceneObject* object = Scene::Find(airport.Ident + "_airport");
        generator = object ? object->Get<MobileAirportGenerator>() : nullptr;
        if (generator && !generator->IsBuilding()) break;
        game.Tick(Time::Step);
    }
    // No generator means that the airport's object, or its component, had not appeared; one that
    // is still building ran out of frames.
    if (!generator) return "not built";
    if (generator->IsBuilding()) return "still building";
    for (const KAirportDesignerRunway& runway : generator->airportCompactDefinition.runways)
        if (const auto above = TerrainOver(*generator->Airport, runway))
            return fmt::format("the ground stands {:.2f} m above runway {}", *above, runway.low_Ident);
    return std::nullopt;
}

} // namespace

void AirportsCommand::Describe(OptionList& options) {
    options.Optional("--airports", idents, "Only these, such as \"LIPX;KJFK;\"");
    options.Optional("--detail", detail, "Low, Medium or Full");
    options.Optional("--out", picture, "A PNG file of the first airport seen from above");
    options.Optional("--hour", hour, "Local time of the picture");
    options.Optional("--height", height, "Metres above the airport of the picture's camera");
    options.Optional("--tilt", tilt, "Degrees from straight down, looking north");
    options.Optional("--heading", heading,
                     "Degrees from north of the camera's look, in place of north or the landing's");
    options.Optional("--zoom", zoom, "From -1 to 1, as the player zooms: the view spans 60 + 30 × zoom degrees");
    options.Flag("--threshold", threshold, "Look at the first runway's threshold along the landing, not the middle");
    options.Optional("--building", building, "Look at the airport's first building of this name, such as TWR_3");
    options.Optional("--frames", frames,
                     "Then this many pictures more, a step apart, as the camera flies on along its look at 70 m/s "
                     "and turns half a degree a second: named as the picture, with the frame's number");
    options.Size(runtime);
}

// The outside view's field of view and how far the player's zoom moves it, in degrees.
constexpr float OutsideFieldOfView = 60, OutsideZoomRange = 30;

// Needs the airport in the scene, and throws when it, the chosen part or the main camera is
// absent.
void AirportsCommand::Photograph(ThrowawayGame& game, const KW_Airport& airport) const {
    SceneObject* object = Scene::Find(airport.Ident);
    if (object && threshold) object = object->FindDescendant("l_ident");
    if (object && !building.empty()) object = object->FindDescendant(building);
    Camera* camera = Camera::Main();
    if (!object || !camera) throw std::runtime_error(fmt::format("{} cannot be seen", airport.Ident));
    // Northwards, or down the runway as a pilot who lands there sees it.
    const Vec3 ahead = heading >= 0 ? Vec3(SinDeg(heading), 0, CosDeg(heading))
                       : threshold  ? Normalized(Vec3(object->Forward().x, 0, object->Forward().z))
                                    : AxisZ;
    // Tilt 0 looks straight down and 90 level along `ahead`; at 60 the look is 0.5 down and 0.87
    // ahead.
    const Vec3 look = Normalized(-AxisY * CosDeg(tilt) + ahead * SinDeg(tilt));
    // A second in place, so that the lamps that show to one side only have seen where the camera looks.
    constexpr int SettlingFrames = 60;
    // Makes 61 passes but 60 ticks: the last pass only sets the camera again, so the capture has
    // exactly this pose whatever the ticks did to it.
    for (int frame = 0; frame <= SettlingFrames; ++frame) {
        // The height is measured back along the look: 3000 at tilt 60 puts the camera 1500 m up
        // and about 2598 m behind.
        camera->Object().SetPosition(object->Position() - look * height);
        // `ahead` serves as the up direction, because the vertical would be parallel to a look
        // straight down and leave the roll undefined.
        camera->Object().SetRotation(LookRotation(look, ahead));
        // The player's zoom sets the view each frame, so this does too.
        camera->FieldOfView = OutsideFieldOfView + OutsideZoomRange * std::clamp(zoom, -1.0f, 1.0f);
        if (frame < SettlingFrames) game.Tick(Time::Step);
    }
    game.Capture().SavePng(picture);

    // In flight, so that paint or lamps that shimmer or twinkle as they drift across the pixels show in turn.
    constexpr float Speed = 70, Turn = 0.5f;
    // Dropping the extension lets the number go before it: shots/a.png is followed by
    // shots/a-001.png.
    const std::filesystem::path stem = std::filesystem::path(picture).replace_extension();
    Vec3 place = camera->Object().Position();
    for (int frame = 1; frame <= frames; ++frame) {
        place += look * (Speed * Time::Step);
        // Worked out from the frame number, not added up. Only the view turns; the path keeps to
        // the first look.
        const float turned = Turn * Time::Step * float(frame);
        camera->Object().SetPosition(place);
        camera->Object().SetRotation(AngleAxis(turned, AxisY) * LookRotation(look, ahead));
        camera->FieldOfView = OutsideFieldOfView + OutsideZoomRange * std::clamp(zoom, -1.0f, 1.0f);
        game.Tick(Time::Step);
        game.Capture().SavePng(fmt::format("{}-{:03}.png", stem.string(), frame));
    }
}

int AirportsCommand::Run() {
    if (!picture.empty()) runtime.Output = RuntimeOptions::Display::Offscreen;
    ThrowawayGame game(runtime);
    Settings::SetString("DetailLevel", "Details " + detail);
    QualitySet::Init();
    KW_Main::Init();

    std::vector<std::shared_ptr<KW_Airport>> airports;
    if (idents.empty()) airports = KW_Main::Airports;
    // A closing semicolon leaves an empty piece, which is skipped. An unknown name throws before
    // any airport is built.
    for (const std::string_view ident : Text::Split(idents, ';'))
        if (!ident.empty()) {
            auto airport = KW_Main::getAirport(ident);
            if (!airport) throw std::runtime_error(fmt::format("no airport \"{}\"", ident));
            airports.push_back(std::move(airport));
        }
    if (airports.empty()) throw std::runtime_error("no airport to build");

    WorldFlight flight(game, {.Latitude = airports.front()->Latitude,
                              .Longitude = airports.front()->Longitude,
                              .Altitude = 9000,
                              .LocalHour = hour});
    int sound = 0;
    double longest = 0;
    std::string slowest;
    for (const auto& airport : airports) {
        // The generator's longest step is shared by all airports, so it is reset here to be
        // charged to the right one.
        MobileAirportGenerator::LongestStep = 0;
        if (const auto fault = Inspect(game, flight, *airport)) fmt::print("{}: {}\n", airport->Ident, *fault);
        else ++sound;
        if (MobileAirportGenerator::LongestStep > longest) {
            longest = MobileAirportGenerator::LongestStep;
            slowest = airport->Ident;
        }
        // Taken even when the airport has a fault, as long as its object is in the scene.
        if (!picture.empty() && airport == airports.front()) Photograph(game, *airport);
    }
    fmt::print(R"({{"airports": {}, "sound": {}, "longestStepMs": {:.2f}, "slowest": "{}"}})"
               "\n",
               airports.size(), sound, longest, slowest);
    // The exit code is 0 only if every airport is sound, so a script can rely on it without
    // reading the output.
    return sound == int(airports.size()) ? 0 : 1;
}

} // namespace torvane

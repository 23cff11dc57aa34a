/*
 * Assembles an airport's scene objects under one holder from a compact layout, in two phases.
 * `Build` makes at once the runways, their marks, the base with its collider, and the trigger
 * boxes. The first `OnFrame` after it starts `BuildAsync`, which adds aprons, taxiways, lines,
 * buildings, lamps and skirt in slices, one slice to a frame. Both phases work on the stored
 * layout and on the `Airport` and `Airbase` handles, so `Build` must have run before the first
 * frame. `Begin` and `EndStep` bracket each slice and keep the longest one in `LongestStep`.
 */
#include "airports/MobileAirportGenerator.h"

#include "airports/AirportHalos.h"
#include "airports/KAirportDesignerBuilding.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Halo.h"
#include "engine/render/LODGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/meshes/MeshHelper.h"
#include "game/quality/QualitySet.h"
#include "game/scene/Layers.h"
#include "navigation/KW_ILS.h"
#include "navigation/TargetTag.h"

#include <ctime>
#include <fmt/format.h>

namespace torvane {
namespace {

const std::string Folder = "kworld/c_airports/";
const std::string LightFolder = "kworld/lights/";
// Raises the flat layers above the base, which lies at height 0 of the holder; in the same plane
// the two would flicker through each other.
constexpr float Lift = 0.1f;
constexpr float TagDistance = 6000;
// `BoxExcess` has two uses: it enlarges the trigger boxes by 1 % and, as a divisor, draws the rows
// of edge lamps in from the runway's ends. Changing it moves both.
constexpr float BoxExcess = 1.01f, BoxHeight = 100;
constexpr float MarkerInset = 156; ///< From each end of a runway to its approach marker.
constexpr float RimWidth = 180;    ///< Metres over which the levelled ground fades into the land.
constexpr int OrderStep = 10;
constexpr int TriggerLayer = 2, ApronLayer = 15;
constexpr float LampLift = 0.5f;
constexpr int WideRunway = 2; ///< Width classes above it have approach lights.

// Decides two things: whether buildings are made at all, and whether edge lamps stand 40 or 80 m
// apart.
bool Detailed() {
    return QualitySet::GlobalLevel > 1;
}

/// Each airport's terminals in a finish of their own: the same kit of parts, warmer, cooler or darker by its ident.
Color TerminalShade(std::string_view ident) {
    // The hash picks the entry, so a name gets the same shade on each run, and reordering or
    // resizing the table recolours airports. "A" hashes to 65, and 65 % 6 = 5 takes the last
    // shade; an empty name takes the first, which changes nothing. The cast to an unsigned byte
    // keeps the result the same whether `char` is signed or not.
    static constexpr Color Shades[] = {Color(1, 1, 1),           Color(1.04f, 0.98f, 0.88f), Color(0.9f, 0.95f, 1.05f),
                                       Color(1.06f, 0.9f, 0.8f), Color(0.78f, 0.8f, 0.84f),  Color(0.94f, 1.0f, 0.94f)};
    std::uint32_t hash = 0;
    for (const char letter : ident) hash = hash * 31 + std::uint8_t(letter);
    return Shades[hash % std::size(Shades)];
}

/// Chooses the aircraft that stand at a terminal's gates, by the airport's name and the terminal's place in its list.
unsigned ParkingSeed(std::string_view ident, std::size_t terminal) {
    // Overflow here is plain unsigned wrapping, so the seed is repeatable. `terminal` is the index
    // in the list of all buildings, hangars and towers included, so inserting a building earlier
    // in the layout changes the seeds after it.
    std::uint32_t hash = 17;
    for (const char letter : ident) hash = hash * 131 + std::uint8_t(letter);
    return (hash ^ std::uint32_t(terminal) * 0x9E3779B9u) >> 5;
}

/// The ground that a rectangle from `min` to `max` in a building's own frame covers on the airport's plane.
ClipPaths Covering(Vec3 place, float heading, Vec2 min, Vec2 max) {
    std::vector<Vec3> outline;
    // The corners go round the rectangle in order; listed crosswise they would make an outline
    // that crosses itself.
    for (const Vec2 corner : {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)})
        outline.push_back(place + AngleAxis(heading, AxisY) * Vec3(corner.x, 0, corner.y));
    return ClipPaths(outline);
}

/// Gives every part of a building the one shaded material, made from the first part's on first use. The paint of its
/// stands keeps its own, which is drawn over the apron.
void Shade(SceneObject& building, std::shared_ptr<Material>& shaded, Color shade) {
    for (MeshRenderer* part : building.GetAllInChildren<MeshRenderer>()) {
        if (!part->Surface || part->Surface->Queue == RenderQueue::Decal) continue;
        if (!shaded) {
            // A copy, because the part's own material may be shared with other objects, which the
            // tint must not reach. The tint is multiplied in just once, as later parts and later
            // buildings find `shaded` already set.
            shaded = std::make_shared<Material>(*part->Surface);
            shaded->Tint = shaded->Tint * shade;
        }
        part->Surface = shaded;
    }
}

/// Milliseconds of this thread's processor time, so that other programs do not count.
/// Leaves out what is under `object` while the whole stands less than a third of the view's height: from afar the
/// buildings and the taxiways' lines cost more than they show.
void CullBelowAThird(SceneObject& object) {
    constexpr float Share = 0.3f;
    auto& group = object.Add<LODGroup>();
    group.ScreenRelativeHeight = Share;
    group.GatherRenderers();
}

// Only the difference of two readings taken on the same thread means anything. 2 s and 500,000 ns
// give 2000.5.
double Now() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

} // namespace

SceneObject& MobileAirportGenerator::Instantiate(std::string_view path, SceneObject& parent, std::string_view name,
                                                 Vec3 localPosition) {
    // A missing template is logged but does not stop the build: an empty child takes its place,
    // and `NewMesh` adds the renderer that it lacks. Name, position and rotation are then set in
    // either case, so callers that need a turn must apply it afterwards.
    SceneObject& object = Scene::HasTemplate(path) ? Scene::Instantiate(path, &parent) : parent.AddChild(name);
    if (!Scene::HasTemplate(path)) Log::Error("Missing template: {}", path);
    object.Name = name;
    object.SetLocalPosition(localPosition);
    object.SetLocalRotation({});
    return object;
}

// After each `co_await EndStep()` that has more work behind it, `Begin` must come first; otherwise
// the next reading would also count what this thread did for the rest of the frame.
Wait MobileAirportGenerator::EndStep() const {
    LongestStep = std::max(LongestStep, Now() - stepBegan);
    return WaitFrame();
}

void MobileAirportGenerator::Begin() {
    stepBegan = Now();
}

void MobileAirportGenerator::Build(KAirportCompactDefinition airport) {
    Begin();
    airportCompactDefinition = std::move(airport);
    // A reference to the stored member, not a copy: `CreateRunways` fills in empty runway idents,
    // and `BuildRunwayAsset` reads them from there. A runway at 93 degrees without idents gets "9"
    // and "27".
    KAirportCompactDefinition& layout = airportCompactDefinition;

    SceneObject& holder = createChild(Object(), "Airport", layout.AirportElevation);
    Airport = &holder;
    holder.Name = layout.name;
    holder.Add<TargetTag>(layout.AirportName, true).Distance = TagDistance;

    SceneObject& runways = Instantiate(Folder + "Runways", holder, "Runways", AxisY * Lift);
    CreateRunways(runways, layout);
    runwaysMesh = MeshOf(runways);
    SceneObject& marks = Instantiate(Folder + "RunwayMarks", holder, "RunwayMarks", AxisY * Lift);
    BuildRunwayMarks(NewMesh(marks), layout.runways);
    BuildRunwayShade(NewMesh(Instantiate(Folder + "RunwayShade", holder, "RunwayShade", AxisY * Lift)), layout.runways);

    SceneObject& base = Instantiate(Folder + "airbase", holder, "streettaxi", {});
    Airbase = &base;
    base.Layer = Layers::AirportBase;
    CreateBase(base, layout);
    // Must follow `CreateBase`, which gives the object a new mesh; a collider made earlier would
    // not have that one.
    base.Add<Collider>(MeshShape{MeshOf(base)});
    BuildRim(NewMesh(Instantiate(Folder + "Rim", holder, "Rim", {})), layout, RimWidth);

    // Must follow `CreateRunways`, or markers of runways without idents would get empty ones.
    BuildRunwayAsset();
    LongestStep = std::max(LongestStep, Now() - stepBegan);
}

std::vector<bool> MobileAirportGenerator::RoomToPark(const KAirportCompactDefinition& layout) {
    // Metres, in a building's frame: a terminal block reaches 80 m along +z and 40 m along -x from its origin, and
    // its aircraft 75 m out from its face at x = 0; a hangar may be 80 m wide and 70 m deep; a tower stands alone.
    constexpr Vec2 BlockMin{-40, 0}, BlockMax{0, 80}, StandsMax{75, 80}, HangarHalf{40, 35}, TowerHalf{10, 10};
    constexpr double Touching = 1; // Square metres where two outlines that meet at an edge may overlap.
    // Buildings without a position cannot be tested. They keep `false` in the result, which still
    // has one entry for each building because `BuildBuildings` indexes it by building.
    const std::size_t count = std::min(layout.buildings.size(), layout.buildingsPositions.size());
    const auto covering = [&](std::size_t j, Vec2 min, Vec2 max) {
        const float heading = j < layout.buildingsRotation.size() ? layout.buildingsRotation[j] : 0;
        return Covering(layout.buildingsPositions[j], heading, min, max);
    };
    // The ground already in use: first all runways, then all buildings, and lastly the stands that
    // are granted. Buildings go in before any stands are tested, so a building late in the list
    // still blocks a terminal early in it.
    ClipPaths taken;
    for (const KAirportDesignerRunway& runway : layout.runways) {
        const Vec3 along = runway.Forward() * (runway.lenght / 2);
        const Vec3 across = runway.Right() * (runway.NormalizedWidth() / 2), centre = runway.Center();
        taken = taken + ClipPaths(std::vector<Vec3>{centre - along - across, centre + along - across,
                                                    centre + along + across, centre - along + across});
    }
    std::vector<bool> terminal(count);
    for (std::size_t j = 0; j < count; ++j) {
        const std::string& code = layout.buildings[j];
        terminal[j] = KAirportDesignerBuilding::DecodeByString(code).has_value();
        const Vec2 half = KAirportDesignerOtherBuilding::isHangar(code) ? HangarHalf : TowerHalf;
        taken = taken + (terminal[j] ? covering(j, BlockMin, BlockMax) : covering(j, -half, half));
    }
    std::vector<bool> room(layout.buildings.size(), false);
    for (std::size_t j = 0; j < count; ++j) {
        if (!terminal[j]) continue;
        const ClipPaths stands = covering(j, {0, 0}, StandsMax);
        // The overlap is what cutting removes. Stands cover 75 x 80 = 6000 square metres; a
        // tower's 20 x 20 wholly inside leaves 5600, so 400 overlap and the terminal gets no
        // aircraft. Its own block only meets the stands along x = 0, which the tolerance lets
        // pass.
        if (stands.Area() - (stands - taken).Area() > Touching) continue;
        room[j] = true;
        // Only granted stands are added, so where two terminals compete, the earlier one in the
        // list wins and a refused one blocks nobody.
        taken = taken + stands;
    }
    return room;
}

void MobileAirportGenerator::OnFrame(float /*dt*/) {
    if (started) return;
    // Never reset, so the routine starts only once, even if the component is enabled again.
    // `IsBuilding` also relies on it.
    started = true;
    Begin();
    StartRoutine(BuildAsync(), "BuildAsync");
}

void MobileAirportGenerator::BuildRunwayAsset() const {
    const KAirportCompactDefinition& layout = airportCompactDefinition;
    // Each runway takes two neighbouring numbers, the low end first: 0 and 1 for the first runway,
    // 10 and 11 for the second.
    int order = 1;
    for (int i = 0; i < int(layout.runways.size()); ++i, order += OrderStep) {
        const KAirportDesignerRunway& runway = layout.runways[i];
        SceneObject& box = Airport->AddChild("over_runway", runway.Center());
        box.SetLocalEulerAngles({0, runway.orientation, 0});
        box.Layer = TriggerLayer;
        // The box is centred on its object, so it is raised by half its height to stand on the
        // ground. A runway 45 m wide and 3000 m long gets 45.45 by 3030.
        box.Add<Collider>(BoxShape{{runway.NormalizedWidth() * BoxExcess, BoxHeight, runway.lenght * BoxExcess}},
                          AxisY * (BoxHeight / 2))
            .IsTrigger = true;

        const auto marker = [&](std::string_view name, float along, float heading, const std::string& ident,
                                int markerOrder) {
            SceneObject& point = box.AddChild(name, AxisZ * along);
            point.SetLocalEulerAngles({0, heading, 0});
            auto& approach = point.Add<KW_ILS>();
            approach.runwayIndex = i;
            approach.runwayIdent = ident;
            // The runway's index keeps the ID unique within the airport even if two runways carry
            // the same ident.
            approach.ILS_ID = fmt::format("{}_{}_{}", layout.name, i, ident);
            approach.runwayOrder = markerOrder;
        };
        // Presumes a runway longer than 312 m, so that each marker stays in its own half. At 3000
        // m they stand 1344 m either side of the centre.
        const float inset = runway.lenght / 2 - MarkerInset;
        // The high end lies at +z and its marker is turned to look back down the runway; the low
        // one looks along +z.
        marker("h_ident", inset, 180, runway.high_Ident, order);
        marker("l_ident", -inset, 0, runway.low_Ident, order - 1);
    }
}

// The routines awaited here share one timed slice: each is entered with a slice begun and must
// return with one begun, even when it has nothing to do. The last `EndStep` closes the final one.
Routine MobileAirportGenerator::BuildAsync() {
    co_await EndStep();
    Begin();
    SceneObject& apron = Instantiate(Folder + "Apron", *Airport, "Apron", AxisY * Lift);
    apron.Layer = ApronLayer;
    Build_Ground_Asphalt_Projection(apron, airportCompactDefinition);
    co_await EndStep();
    Begin();

    SceneObject& taxi = Instantiate(Folder + "Taxi", *Airport, "Taxi", AxisY * Lift);
    taxi.Layer = ApronLayer;
    Build_Ground_Asphalt_Projection_Taxi(taxi, airportCompactDefinition);
    co_await BuildDecal();

    if (Detailed()) co_await BuildBuildings();
    co_await BuildRunwayLight();
    co_await BuildExtrusion();
    co_await EndStep();
    // Must stay last: `IsBuilding` reports the end by the component being disabled.
    SetEnabled(false);
}

Routine MobileAirportGenerator::BuildDecal() {
    SceneObject& decal = Instantiate(Folder + "Decal_Taxi", *Airport, "Decal", AxisY * Lift);
    co_await EndStep();
    Begin();
    decal.Name = "Decal_Taxi";
    Mesh& mesh = NewMesh(decal);
    // Gathers the lines of all taxiways across frames. The object's mesh stays empty until
    // `BuildMesh`, so no half-finished lines are shown.
    MeshHelper lines;
    for (const KAirportDesignerTaxi& taxi : airportCompactDefinition.taxis) {
        // Skipped before the yield, so that other kinds of taxiway cost no frame.
        if (taxi.taxiType != KAirportDesignerTaxiTypeEnum::Join) continue;
        AddDecals(taxi, lines);
        co_await EndStep();
        Begin();
    }
    lines.BuildMesh(mesh);
    co_await EndStep();
    Begin();
    MeshHelper::OptimizeMesh(mesh, 0.0001f);
    co_await EndStep();
    Begin();
    CullBelowAThird(decal);
    PerformCount("Build Decal");
}

Routine MobileAirportGenerator::BuildBuildings() {
    const KAirportCompactDefinition& layout = airportCompactDefinition;
    SceneObject& group = Airport->AddChild("Buildings");
    co_await EndStep();
    Begin();
    // Outlives the loop, so all shaded terminals of the airport share one material.
    std::shared_ptr<Material> terminals;
    const Color shade = TerminalShade(layout.AirportName);
    const std::vector<bool> room = RoomToPark(layout);
    for (std::size_t j = 0; j < layout.buildings.size(); ++j) {
        const std::string& code = layout.buildings[j];
        // A building without a position or heading is still made, at the airport's origin or
        // unturned.
        const Vec3 place = j < layout.buildingsPositions.size() ? layout.buildingsPositions[j] : Vec3();
        const float heading = j < layout.buildingsRotation.size() ? layout.buildingsRotation[j] : 0;
        SceneObject& building = group.AddChild(code, place);
        building.SetLocalEulerAngles({0, heading, 0});
        if (const auto terminal = KAirportDesignerBuilding::DecodeByString(code)) {
            terminal->Build(building);
            terminal->addCollider(building);
            // Comes before `Park`, so that nothing `Park` adds to the building is repainted.
            if (terminal->build_type == 0) Shade(building, terminals, shade);
            // The airlines at the gates: each airport and each of its terminals has its own.
            if (room[j]) terminal->Park(building, ParkingSeed(layout.AirportName, j));
        } else {
            KAirportDesignerOtherBuilding::Build(building, code);
            if (building.ChildCount() > 0) {
                SceneObject& shape = building.Child(0);
                // The box is fitted to the first child's mesh; without vertices there are no
                // bounds to fit, and the building gets no collider here.
                if (const auto mesh = MeshOf(shape); mesh && !mesh->Positions.empty()) {
                    const Bounds bounds = mesh->CalculateBounds();
                    shape.Add<Collider>(BoxShape{bounds.Size()}, bounds.Center());
                }
            }
        }
        co_await EndStep();
        Begin();
    }
    // Comes after the loop, so that the buildings are there when the renderers are gathered.
    CullBelowAThird(group);
}

Routine MobileAirportGenerator::BuildRunwayLight() {
    co_await EndStep();
    Begin();
    const KAirportCompactDefinition& layout = airportCompactDefinition;
    const float spacing = Detailed() ? 40 : 80;
    for (const KAirportDesignerRunway& runway : layout.runways) {
        SceneObject& holder = Airport->AddChild("runway_light", runway.Center());
        holder.SetLocalEulerAngles({0, runway.orientation, 0});

        // Lamp places are in the airport's frame, since their halo hangs under `Airport`. The
        // lights at the ends hang under the turned `holder` instead and are placed along its z
        // axis.
        const Vec3 forward = runway.Forward(), right = runway.Right(), centre = runway.Center() + AxisY * LampLift;
        const float half = std::trunc(runway.width / 2);
        std::vector<KalvexHaloGenerator::KalvexHaloDef> lamps;
        // Works inwards from both ends, four lamps to a step. For 2020 m and a spacing of 40, `c`
        // runs from 960 down to 40: 24 steps, 96 lamps. Stopping at half the spacing keeps the
        // lamps at `c` and `-c` at least one spacing apart in the middle.
        for (float c = runway.lenght / BoxExcess / 2 - spacing; c >= spacing / 2; c -= spacing)
            for (const float along : {c, -c})
                for (const float across : {half, -half})
                    lamps.push_back(
                        {centre + along * forward + across * right, 1, Color(1, 1, 1, 1), forward * spacing});
        SceneObject& edges = KalvexHaloGenerator::CreateHaloObject(*Airport, lamps);
        edges.Name = "REL";
        edges.Get<Halo>()->SetLeastRadius(RunwayLampRadius);

        const std::string width = fmt::format("{}", runway.NormalizedWidth());
        // The normalized width is part of the template's name, so a new width class needs a
        // template of its own, or its ends stay dark with an error logged.
        const std::string ends = fmt::format("{}HaloDirectional_{}", LightFolder, width);
        const float end = runway.lenght / 2;
        SceneObject& high = Instantiate(ends, holder, "HaloDirectional_" + width, AxisZ * end);
        co_await EndStep();
        Begin();
        SceneObject& low = Instantiate(ends, holder, "HaloDirectional_" + width, -AxisZ * end);
        low.SetLocalEulerAngles({0, 180, 0});
        co_await EndStep();
        Begin();

        if (runway.RunwayWidthIndex() > WideRunway) {
            Instantiate(LightFolder + "ALSFII_45", holder, "ALSFII_45", high.LocalPosition());
            co_await EndStep();
            Begin();
            Instantiate(LightFolder + "ALSFII_45", holder, "ALSFII_45", low.LocalPosition())
                .SetLocalEulerAngles({0, 180, 0});
            co_await EndStep();
            Begin();
        }
        co_await EndStep();
        Begin();
    }
}

Routine MobileAirportGenerator::BuildExtrusion() {
    const KAirportCompactDefinition& layout = airportCompactDefinition;
    if (!layout.AirportBaseIs3d) co_return;
    SceneObject& raised = Instantiate(Folder + "extrudebase", *Airbase, "ExtrusionBase", {});
    // Shares the base's mesh rather than copying it, so a later change to that mesh shows in both
    // objects.
    if (auto* renderer = raised.Get<MeshRenderer>()) renderer->Geometry = MeshOf(*Airbase);
    SceneObject& skirt = Instantiate(Folder + "Extrusion", *Airport, "Extrusion", {});
    co_await EndStep();
    Begin();
    BuildSkirt(NewMesh(skirt), layout);
    co_await EndStep();
    Begin();
}

} // namespace torvane

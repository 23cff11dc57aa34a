/*
 * Builds the places to take off from and land on: a full airbase from a plan file, and a plain
 * strip of a given length. Surfaces are laid as `Markings`, which `Pave` turns into a collider
 * and, where there are graphics, a visible surface. Paint for the airbase gathers in a single
 * `Markings` that passes through the runway and taxiway builders and is shown once at the end, so
 * each builder must leave its `Frame` at the identity for the next. Without graphics the
 * colliders, zones, markers and buildings are still made, and lamps and paint are not shown.
 */
#include "content/scenery/Airfields.h"

#include "content/environment/Lamps.h"
#include "content/scenery/Fixtures.h"
#include "content/scenery/Markings.h"
#include "content/scenery/Props.h"
#include "engine/core/Noise.h"
#include "engine/render/Graphics.h"
#include "engine/render/Halo.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace torvane::Airfields {

namespace {

using namespace Fixtures;
using namespace PaintColors;

constexpr Color Asphalt = Color::Hex(0x4B4D51), Taxiway = Color::Hex(0x66676A), Concrete = Color::Hex(0xA09E97);
constexpr float AimingPoint = 300; ///< Metres past the threshold.
// Lamps are placed on the paving and raised by half a metre.
constexpr Vec3 LampLift{0, 0.5f, 0};

/// A paved rectangle, by two opposite corners.
struct Slab {
    // The corners are x, z, x, z with the smaller ones first. They are not sorted here, and
    // swapped corners would give a negative size.
    explicit Slab(Vec4 corners) : Min(corners.x, corners.y), Max(corners.z, corners.w) {}

    Vec2 Min, Max;

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.0f; }
    // A slab is just one very thick line, run along z through its middle.
    void Lay(Markings& on, Color color) const { on.Line({Center().x, Min.y}, {Center().x, Max.y}, Size().x, color); }
};

// Plans are flat, so their second coordinate becomes z.
Vec3 OnPaving(Vec2 place) {
    return {place.x, 0, place.y};
}

// The collider gets a copy of the geometry, so it does not depend on the paving being shown or
// kept.
void Pave(SceneObject& field, std::string_view surface, const Markings& paving) {
    SceneObject& object = field.AddChild(surface);
    object.Add<Collider>(MeshShape{std::make_shared<Mesh>(paving.Geometry)});
    if (Graphics::IsAvailable()) paving.ShowAsPaving(object);
}

void AddTakeoffTag(SceneObject& field, float length) {
    constexpr float RunUp = 60;
    // 60 m in from the -z end: at a length of 2400, z is -1140.
    AddPoint(field, "TakeoffTag", {0, StandingHeight, RunUp - length / 2});
}

/// The number painted on a runway that points along `direction`.
std::string Designator(Vec3 direction) {
    // Tens of degrees, wrapped to 1 to 36 so that north reads 36 and not 00. A heading of 180
    // gives (18 + 35) % 36 + 1 = 18, and a heading of 0 gives 35 + 1 = 36. One digit gets a
    // leading zero.
    return fmt::format("{:02}", (RoundToInt(HeadingOf(direction) / 10) + 35) % 36 + 1);
}

/// In a frame on the threshold that faces the landing direction.
void PaintRunwayEnd(Markings& paint, float width, std::string_view number) {
    paint.Line({-width / 2, 2}, {width / 2, 2}, 1.8f, White);
    paint.Numerals(number, {0, 68}, 22, White);
    for (float side : {-1, 1}) {
        // Threshold bars, 4 m apart from 3.5 m off the centre line. A width of 45 gives four on
        // each side, the last at 15.5 m.
        for (float x = 3.5f; x < width / 2 - 3; x += 4) paint.Line({side * x, 8}, {side * x, 42}, 2, White);
        paint.Line({side * 13, AimingPoint - 25}, {side * 13, AimingPoint + 25}, 8, White);
        // Distance from the threshold and bars on each side, fewer the farther in. 300 m is
        // missing because the aiming point's broad blocks are there.
        for (const auto& [z, bars] : {std::pair(150.0f, 3), {450.0f, 2}, {600.0f, 2}, {750.0f, 1}}) {
            for (int bar = 0; bar < bars; ++bar) {
                const float x = side * (10 + 3.3f * float(bar));
                paint.Line({x, z - 11}, {x, z + 11}, 1.8f, White);
            }
        }
    }
    // Worn rubber around the touchdown area: the smudge is centred at 360 m and runs from 50 to
    // 670 m.
    paint.Smudge({0, AimingPoint + 60}, {26, 620}, Color::Grey(0.08f, 0.4f));
    paint.TyreMarks({0, AimingPoint + 40}, {10, 190}, 60);
}

void PaintOverrun(Markings& paint, float width, float length) {
    const float half = width / 2 - 2;
    // Chevrons point at the threshold and stop before their arms would leave the overrun. With a
    // width of 45 and an overrun of 100 there are four, the last with its tip at -78 and its arms
    // ending at -98.5. A very short overrun gets none.
    for (float z = -6; z - half > -length; z -= 24)
        paint.Stroke({{{-half, z - half}, {0, z}, {half, z - half}}}, 1.2f, Yellow);
}

void LightRunwayEnd(SceneObject& threshold, float width) {
    Halo& lights = AddNightLamps(threshold, "ThresholdLights");
    for (float x = -width / 2; x <= width / 2; x += 5) lights.AddLamp(Vec3(x, 0, -2) + LampLift, LampColors::Green, 2);
    Halo& byDay = AddDayLamps(threshold, "DayApproachLights");
    std::vector<Vec3> leadIn;
    // Runs from far out towards the threshold, so `leadIn` is listed in the direction of landing.
    for (float z = -600; z < 0; z += 40) {
        leadIn.emplace_back(0, 1, z);
        // The crossbar, 13 lamps wide where the other bars have 3. The exact comparison works
        // because whole steps of 40 from -600 land on -280; keep that true if the start or step
        // changes.
        const float half = z == -280 ? 18 : 3;
        for (float x = -half; x <= half; x += 3) lights.AddLamp(Vec3(x, 0, z) + LampLift, LampColors::White, 1.8f);
        // By day the middle of each bar and the crossbar's ends.
        for (const float x : {-half, 0.0f, half})
            if (x == 0 || z == -280) byDay.AddLamp(Vec3(x, 0, z) + LampLift, LampColors::White, 1.8f);
    }
    AddRunningLamps(threshold, "LeadIn", leadIn, LampColors::White, 9);
}

// Paves the runway with both overruns, then treats each end in a frame of its own.
void BuildRunway(SceneObject& base, const Data& plan, Markings& paint) {
    const float length = plan["Length"].As<float>(), width = plan["Width"].As<float>();
    const float overrun = plan["Overrun"].As<float>(), end = length / 2;
    Markings paving;
    paving.Line({0, -end - overrun}, {0, end + overrun}, width, Asphalt);
    Pave(base, "street", paving);
    AddZone(base, "over_runway", {}, {width, length + 2 * overrun});
    AddTakeoffTag(base, length);

    for (float side : {-1, 1})
        paint.Line({side * (width / 2 - 1.5f), -end}, {side * (width / 2 - 1.5f), end}, 1, White);
    // Starts 95 m in from each end, clear of the runway numbers.
    paint.Dashes({0, 95 - end}, {0, end - 95}, 1, 30, 50, White);
    // Aircraft land towards the take-off point, so the end that faces it comes first.
    for (int order : {0, 1}) {
        // Heading 180 puts the first threshold at +z, looking down the runway towards -z; heading
        // 0 gives the opposite end.
        const float heading = order == 0 ? 180 : 0;
        const Quat facing = AngleAxis(heading, AxisY);
        SceneObject& threshold =
            AddPoint(base, fmt::format("runwaystart{}", order + 1), facing * AxisZ * -end, heading);
        const std::string number = Designator(threshold.Forward());
        AddApproachMarker(base, number, facing * AxisZ * (AimingPoint - end), heading, order);
        // From here paint is given in metres from this threshold, so both ends share the same
        // painting code.
        paint.Frame = PoseMatrix(threshold.LocalPosition(), facing);
        PaintRunwayEnd(paint, width, number);
        PaintOverrun(paint, width, overrun);
        if (Graphics::IsAvailable()) LightRunwayEnd(threshold, width);
    }
    // The same `paint` goes on to the taxiways, which are given in the airbase's own frame.
    paint.Frame = Mat4(1);
}

void PaintSlabJoints(Markings& paint, const Slab& apron) {
    constexpr float Side = 15;
    for (float x = apron.Min.x; x + Side <= apron.Max.x; x += Side) {
        for (float z = apron.Min.y; z + Side <= apron.Max.y; z += Side) {
            // The shade hangs on the tile's position alone, so the pattern is the same each time.
            // A wear of 0.9 gives an opacity of 0.084, and tiles at 0.4 or below stay bare.
            const float wear = Noise::Hash(int(x), int(z));
            if (wear > 0.4f)
                paint.Line({x, z + Side / 2}, {x + Side, z + Side / 2}, Side, Color::Grey(0.2f, 0.14f * (wear - 0.3f)));
        }
    }
}

void BuildTaxiways(SceneObject& base, const Data& plan, Markings& paint) {
    Markings paving;
    const auto lay = [&](const Slab& slab, Color color) {
        slab.Lay(paving, color);
        // Zones overlap, so that an aircraft which straddles a joint is never in none.
        constexpr float Overlap = 8;
        // The 8 m is added to the whole size, 4 m on each side, so two slabs that touch share a
        // strip 8 m wide.
        AddZone(base, "over_street", OnPaving(slab.Center()), slab.Size() + Overlap);
    };
    for (Vec4 corners : plan["Taxiways"].AsList<Vec4>()) lay(Slab(corners), Taxiway);
    for (Vec4 corners : plan["Aprons"].AsList<Vec4>()) {
        lay(Slab(corners), Concrete);
        PaintSlabJoints(paint, Slab(corners));
    }
    Pave(base, "streettaxi", paving);

    // Only a zone: this road gets no paving here.
    const Slab hangarRoad(plan["HangarRoad"].As<Vec4>());
    AddZone(base, "over_stradahangar", OnPaving(hangarRoad.Center()), hangarRoad.Size());
}

void AddEdgeLights(SceneObject& base, const Data& plan) {
    Halo& lights = AddNightLamps(base, "EdgeLights");
    const float end = plan["Runway"]["Length"].As<float>() / 2, edge = plan["Runway"]["Width"].As<float>() / 2 + 1;
    for (float z = -end; z <= end; z += 50) {
        // The last 400 m at each end are amber: with a length of 2400, wherever z is beyond 800
        // either way.
        const Color color = std::abs(z) > end - 400 ? LampColors::Amber : LampColors::White;
        for (float x : {-edge, edge}) lights.AddLamp(Vec3(x, 0, z) + LampLift, color, 2.2f);
    }
    for (Vec4 corners : plan["Taxiways"].AsList<Vec4>()) {
        const Slab slab(corners);
        // 0 is x and 1 is z, whichever is the slab's longer side; a square counts as running along
        // z.
        const int along = slab.Size().x > slab.Size().y ? 0 : 1;
        for (float at = slab.Min[along] + 15; at < slab.Max[along]; at += 60) {
            for (Vec2 place : {slab.Min, slab.Max}) {
                // `place` is a copy of a corner. Replacing its lengthwise part keeps the other on
                // the edge, so the two corners give the two sides.
                place[along] = at;
                lights.AddLamp(OnPaving(place) + LampLift, LampColors::Blue, 1.5f);
            }
        }
    }
}

} // namespace

void BuildAirbase(SceneObject& base) {
    const Data plan = Data::Load("scenery/airbase.yaml");
    Markings paint;
    BuildRunway(base, plan["Runway"], paint);
    BuildTaxiways(base, plan, paint);
    AddReplayCameras(base, plan["Cameras"]);

    Props buildings;
    buildings.Add(plan["Buildings"]);
    buildings.Build(base, "Buildings");
    if (!Graphics::IsAvailable()) return;

    paint.Read(plan["Paint"]);
    paint.ShowAsPaint(base);
    AddEdgeLights(base, plan);
}

// Reads the plan anew and touches no scene object, which is what lets it run ahead of
// `BuildAirbase`.
void PrepareAirbase() {
    Props buildings;
    buildings.Add(Data::Load("scenery/airbase.yaml")["Buildings"]);
    buildings.PrepareParked();
}

// Simpler than the runway: no overruns, zones or numbers, just paving, the tag, lines and flares
// along both edges.
void BuildStrip(SceneObject& strip, float length) {
    constexpr float Width = 34;
    const float end = length / 2;
    Markings paving;
    paving.Line({0, -end}, {0, end}, Width, Asphalt);
    Pave(strip, "street", paving);
    AddTakeoffTag(strip, length);
    if (!Graphics::IsAvailable()) return;

    Markings paint;
    Halo& flares = AddNightLamps(strip, "Flares");
    for (float side : {-1, 1}) {
        paint.Line({side * 0.35f, -end}, {side * 0.35f, end}, 0.3f, Yellow);
        paint.Dashes({side * 7, -end}, {side * 7, end}, 0.35f, 6, 18, White);
        paint.Line({side * 14, -end}, {side * 14, end}, 0.45f, White);
        for (float z = -end; z <= end; z += 80)
            flares.AddLamp(Vec3(side * Width / 2, 0, z) + LampLift, LampColors::Amber, 2);
    }
    paint.ShowAsPaint(strip);
}

} // namespace torvane::Airfields

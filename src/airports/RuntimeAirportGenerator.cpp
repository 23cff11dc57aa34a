#include "airports/RuntimeAirportGenerator.h"

#include "airports/KAirportDesigner_AirportMeshZone.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/meshes/MeshHelper.h"

#include <chrono>
#include <fmt/format.h>
#include <optional>
#include <span>

namespace torvane {
namespace {

using Zone = KAirportDesigner_AirportMeshZone;
using Pivot = Zone::PivotEnum;
using Picture = Zone::TextureZone;

constexpr float Weld = 0.0001f;
constexpr float BaseTextureSize = 7000;
constexpr float SkirtDepth = 32;
constexpr float ThresholdLength = 117;
constexpr float StripRepeat = 240; ///< Metres of runway to one repeat of its surface picture.
constexpr float RowLength = 36;
constexpr float RowDistances[] = {150, 450, 600, 750, 900};
constexpr float TouchWidths[] = {7, 8, 12, 12, 12};
constexpr float AimWidths[] = {7, 8, 12, 12, 16};
constexpr float AimDistance = 300, AimLength = 51;
constexpr float GlyphBase = 87, LetterBase = 63, GlyphHeight = 19;
constexpr float DecalWidth = 1.5f, DecalRepeat = 4;
constexpr int ShoulderColor = 6;
constexpr float TaxiAngleLimit = 170;
/// Metres: far off, where a stripe this wide grows from half as wide again to three times as wide, from some 3 to
/// 6 km at the usual view, a runway's edge lines fade out and its asphalt darkens (`BuildRunwayShade`).
constexpr float FarStripe = 3.5f;

/// The touch-down rows that a runway of this length has, by their pictures.
std::vector<Picture> TouchRows(float length) {
    using enum Picture;
    if (length < 1521) return {};
    if (length < 1826) return {RunwayTouchZone2, RunwayTouchZone1};
    if (length < 2130) return {RunwayTouchZone2, RunwayTouchZone2, RunwayTouchZone1};
    if (length < 2436) return {RunwayTouchZone3, RunwayTouchZone2, RunwayTouchZone2, RunwayTouchZone1};
    return {RunwayTouchZone3, RunwayTouchZone2, RunwayTouchZone2, RunwayTouchZone1, RunwayTouchZone1};
}

/// The heading in tens of degrees, rounded, from 1 to 36.
std::string DerivedDesignator(float heading) {
    const int number = FloorToInt((heading + 5) / 10) % 36;
    return std::to_string(number <= 0 ? number + 36 : number);
}

std::vector<Vec3> Quad(const Zone& zone) {
    return {zone.vertexs.begin(), zone.vertexs.end()};
}

/// Lays out one end of a runway: the edge pivots look up the runway from that end.
struct End {
    const KAirportDesignerRunway& Runway;
    bool High;
    MeshHelper& Mesh;
    ClipPieces& Covered;

    Pivot EdgeLeft() const { return High ? Pivot::TopRight : Pivot::BottomLeft; }
    Pivot EdgeRight() const { return High ? Pivot::TopLeft : Pivot::BottomRight; }
    Pivot Centre() const { return High ? Pivot::Top : Pivot::Bottom; }

    Zone At(Pivot pivot, float x, float y, float width, float height, Picture texture, int index,
            float scaleY = 1) const {
        return Zone(Runway, pivot, x, y, width, height, texture, index, scaleY);
    }
    /// Drawn where nothing lies yet, and then covering its place.
    void Lay(const Zone& zone) const {
        Draw(zone);
        Cover(zone);
    }
    /// Drawn where nothing lies yet.
    void Draw(const Zone& zone) const { zone.AddPieces(Mesh, Covered.CutFrom(ClipPaths(Quad(zone)))); }
    void Cover(const Zone& zone) const { Covered.Add(zone.Outline()); }

    void Designator(std::string ident) const {
        std::ranges::transform(ident, ident.begin(), [](char c) { return char(std::toupper(c)); });
        if (ident.ends_with('L') || ident.ends_with('C') || ident.ends_with('R')) {
            const int glyph = ident.ends_with('C')   ? Zone::LetterC
                              : ident.ends_with('R') ? Zone::LetterR
                                                     : Zone::LetterL;
            Lay(At(Centre(), -4, LetterBase, 8, GlyphHeight, Picture::RunwayNumber, glyph));
        }
        std::erase_if(ident, [](char c) { return c == 'C' || c == 'L' || c == 'R'; });
        if (!std::ranges::all_of(ident, [](char c) { return c >= '0' && c <= '9'; })) return;
        if (ident.size() == 2) {
            Draw(At(Centre(), -7.5f, GlyphBase, 7.5f, GlyphHeight, Picture::RunwayNumber, ident[0] - '0'));
            Draw(At(Centre(), 0, GlyphBase, 7.5f, GlyphHeight, Picture::RunwayNumber, ident[1] - '0'));
            Cover(At(Centre(), -7.5f, GlyphBase, 15, GlyphHeight, Picture::Taxi, 0));
        } else if (ident.size() == 1) {
            const int glyph = ident == "1" ? Zone::LoneOne : ident[0] - '0';
            Lay(At(Centre(), -4, GlyphBase, 8, GlyphHeight, Picture::RunwayNumber, glyph));
        }
    }

    /// A mark on either side, and their places widened 10 m beyond the edges.
    void Pair(float y, float height, float width, Picture texture) const {
        const int index = Runway.RunwayWidthIndex();
        Draw(At(EdgeLeft(), 0, y, width, height, texture, index));
        Draw(At(EdgeRight(), 0, y, -width, height, texture, index));
        Cover(At(EdgeLeft(), -10, y, width + 10, height, Picture::Taxi, 0));
        Cover(At(EdgeRight(), 10, y, -(width + 10), height, Picture::Taxi, 0));
    }

    void Marks() const {
        Designator(High ? Runway.high_Ident : Runway.low_Ident);
        const int index = Runway.RunwayWidthIndex();
        const std::vector<Picture> rows = TouchRows(Runway.lenght);
        for (std::size_t k = 0; k < rows.size(); ++k) Pair(RowDistances[k], RowLength, TouchWidths[index], rows[k]);
        if (Runway.lenght > 1000) Pair(AimDistance, AimLength, AimWidths[index], Picture::RunwayAimpoint);
    }

    /// The two mirrored halves of a stretch of the runway.
    void Halves(float y, float height, Picture texture, float scaleY = 1) const {
        const float width = Runway.NormalizedWidth();
        const int index = Runway.RunwayWidthIndex();
        Draw(At(EdgeLeft(), 0, y, width / 2, height, texture, index, scaleY));
        Draw(At(EdgeLeft(), width, y, -width / 2, height, texture, index, scaleY));
    }
};

void AddPolygon(MeshHelper& mesh, const std::vector<Vec3>& outline, Vec2 uv) {
    if (outline.size() >= 3) mesh.FastAddTriangles(outline, std::vector<Vec2>(outline.size(), uv));
}

void FinishMesh(Mesh& mesh, const MeshHelper& helper) {
    helper.BuildMesh(mesh);
    MeshHelper::OptimizeMesh(mesh, Weld);
}

/// Stripes laid on a runway, each as four corners that the paint's shader may move apart far off: a corner's second
/// coordinate runs from the stripe's middle line out to it, and its normal holds half the stripe's length along x
/// and z, and which end it lies at in y. Its colour's alpha says how much the stripe stands out once the shader spreads
/// it, as a share of the brightness that spread paint keeps; its first coordinate says whether it is a bar of a row or
/// the row's block (see `Row`).
struct Stripes {
    Mesh& Into;
    Color Ink = Paint;

    /// A stripe from `from` to `to`, `width` wide in the direction `across`, in the ink.
    void Bar(Vec3 from, Vec3 to, Vec3 across, float width, float hold = 1, Vec2 row = {}) const {
        const Vec3 half = (to - from) / 2.0f, side = across * (width / 2);
        const auto first = std::uint32_t(Into.Positions.size());
        for (const auto& [at, end, out] :
             {std::tuple(from, -1.0f, -1.0f), {from, -1.0f, 1.0f}, {to, 1.0f, 1.0f}, {to, 1.0f, -1.0f}}) {
            Into.Positions.push_back(at + side * out);
            Into.Uvs.push_back(row);
            Into.Uvs2.push_back(Horizontal(side * out));
            Into.Normals.emplace_back(half.x, end, half.z);
            Into.Colors.push_back(Ink.WithAlpha(hold));
        }
        if (Cross(Into.Positions[first + 1] - Into.Positions[first], Into.Positions[first + 2] - Into.Positions[first])
                .y > 0)
            Into.AddQuad(first, first + 1, first + 2, first + 3);
        else Into.AddQuad(first + 3, first + 2, first + 1, first);
    }

    static constexpr Color Paint = Color::Hex(0xE4E4DE);
};

/// How a stripe stands in a row of bars: a bar, which shows near by, or the block that the whole row fills, which
/// shows far off as faint as the bars' share of it.
struct Row {
    static constexpr Vec2 Bar{-1, 0};
    static Vec2 Block(float barWidth, float blockWidth, int bars) {
        return {barWidth / blockWidth, float(bars) * barWidth / blockWidth};
    }
};

/// The runways laid before `own`, which its paint gives way to as its picture does.
std::span<const KAirportDesignerRunway> Before(const std::vector<KAirportDesignerRunway>& runways,
                                               const KAirportDesignerRunway& own) {
    return {runways.data(), std::size_t(&own - runways.data())};
}

bool Inside(const KAirportDesignerRunway& runway, Vec3 point) {
    const Vec3 offset = point - runway.Center();
    return std::abs(Dot(offset, runway.Forward())) < runway.lenght / 2 &&
           std::abs(Dot(offset, runway.Right())) < runway.NormalizedWidth() / 2;
}

/// Of the line from `from` along `direction` for `length` metres, the stretch from and to that a runway covers, if any.
std::optional<std::pair<float, float>> Covered(const KAirportDesignerRunway& runway, Vec3 from, Vec3 direction,
                                               float length) {
    float low = 0, high = length;
    for (const auto& [axis, half] :
         {std::pair(runway.Forward(), runway.lenght / 2), std::pair(runway.Right(), runway.NormalizedWidth() / 2)}) {
        const float start = Dot(from - runway.Center(), axis), rate = Dot(direction, axis);
        if (std::abs(rate) < 1e-6f) {
            if (std::abs(start) >= half) return std::nullopt;
            continue;
        }
        const float a = (-half - start) / rate, b = (half - start) / rate;
        low = std::max(low, std::min(a, b));
        high = std::min(high, std::max(a, b));
    }
    if (low >= high) return std::nullopt;
    return std::pair(low, high);
}

/// The stretches of a line that the runways before `own` leave free, in pieces of at most `longest` metres.
std::vector<std::pair<float, float>> FreeStretches(const std::vector<KAirportDesignerRunway>& runways,
                                                   const KAirportDesignerRunway& own, Vec3 from, Vec3 direction,
                                                   float length, float longest) {
    std::vector<std::pair<float, float>> covered;
    for (const KAirportDesignerRunway& other : Before(runways, own))
        if (const auto stretch = Covered(other, from, direction, length)) covered.push_back(*stretch);
    std::ranges::sort(covered);
    std::vector<std::pair<float, float>> free;
    float at = 0;
    const auto add = [&](float to) {
        const int pieces = std::max(CeilToInt((to - at) / longest), 1);
        for (int piece = 0; piece < pieces && to > at; ++piece)
            free.emplace_back(at + (to - at) * float(piece) / float(pieces),
                              at + (to - at) * float(piece + 1) / float(pieces));
    };
    for (const auto& [start, end] : covered) {
        if (start > at) add(start);
        at = std::max(at, end);
    }
    if (length > at) add(length);
    return free;
}

/// The stripes of one runway, as its picture paints them, in metres: edge lines from 0.3 to 1.2 inside the edges; at
/// each end a bar across from 1 to 4 and keys from 6 to 36, 1.8 wide every 3.6 from 3 inside the edge to 1 short of
/// the centre line; touch-down bars 1.8 wide every 3 from 3 inside the edge, from 6.75 to 29.25 into their row; an
/// aiming mark from 3 to 48 into its own, inside by 3 or 2; and the centre line 0.9 wide, in dashes of 36 every 60 from
/// the end of the threshold's picture to the middle, where the dashes laid from both ends meet.
struct RunwayMarking {
    static constexpr float EdgeInset = 0.75f, EdgeWidth = 0.9f, LongestPiece = 200;
    static constexpr float EndBarFrom = 1, EndBarTo = 4, KeyFrom = 6, KeyTo = 36, KeyWidth = 1.8f, KeyPitch = 3.6f;
    static constexpr float KeysInset = 3, KeysShort = 1, NarrowestKey = 0.3f;
    static constexpr float BarWidth = 1.8f, BarPitch = 3, BarInset = 3, BarFrom = 6.75f, BarTo = 29.25f;
    static constexpr float AimFrom = 3, AimTo = 48;
    static constexpr float CentreWidth = 0.9f, DashLength = 36, DashPitch = 60;
    /// How much the edge lines stand out once spread: as bright as the centre line, they would outline a far runway in
    /// white and leave its centre line and marks nothing to stand out from.
    static constexpr float EdgeHold = 0.35f;
    /// And the touch-down rows: some 750 m of each end, they would fill most of a far runway, and its aiming marks and
    /// centre line would stand out of nothing.
    static constexpr float TouchHold = 0.45f;

    Stripes Into;
    const std::vector<KAirportDesignerRunway>& Runways;
    const KAirportDesignerRunway& Runway;

    void Lay() const {
        for (const float way : {1.0f, -1.0f}) {
            const Vec3 along = Runway.Forward() * way, end = Runway.Center() - along * (Runway.lenght / 2);
            EndBar(end, along);
            CentreLine(end, along);
            for (const float side : {1.0f, -1.0f}) {
                const Vec3 across = Runway.Right() * side;
                if (way > 0) EdgeLine(end, along, across);
                Keys(end, along, across);
                TouchDownBars(end, along, across);
                AimingMark(end, along, across);
            }
        }
    }

private:
    float HalfWidth() const { return Runway.NormalizedWidth() / 2; }

    /// A stripe, unless a runway laid before this one covers its middle.
    void Lay(Vec3 from, Vec3 to, Vec3 across, float width, Vec2 row = {}, float hold = 1) const {
        const Vec3 middle = (from + to) / 2.0f;
        if (std::ranges::none_of(Before(Runways, Runway),
                                 [&](const KAirportDesignerRunway& other) { return Inside(other, middle); }))
            Into.Bar(from, to, across, width, hold, row);
    }

    /// A stripe along the runway from `from` to `to` metres past `end`, its middle `inset` metres in from the edge.
    void Along(Vec3 end, Vec3 along, Vec3 across, float from, float to, float inset, float width, Vec2 row = {},
               float hold = 1) const {
        const Vec3 middle = end + across * (HalfWidth() - inset);
        Lay(middle + along * from, middle + along * to, across, width, row, hold);
    }

    void EndBar(Vec3 end, Vec3 along) const {
        const Vec3 middle = end + along * ((EndBarFrom + EndBarTo) / 2);
        Lay(middle + Runway.Right() * HalfWidth(), middle - Runway.Right() * HalfWidth(), along, EndBarTo - EndBarFrom);
    }

    /// The whole length of one edge, in pieces, where the runways before this one leave it free.
    void EdgeLine(Vec3 end, Vec3 along, Vec3 across) const {
        const Vec3 edge = end + across * (HalfWidth() - EdgeInset);
        for (const auto& [from, to] : FreeStretches(Runways, Runway, edge, along, Runway.lenght, LongestPiece))
            Into.Bar(edge + along * from, edge + along * to, across, EdgeWidth, EdgeHold, {-FarStripe / EdgeWidth, 0});
    }

    /// Each dash where the runways before this one leave it free, as with the edges.
    void CentreLine(Vec3 end, Vec3 along) const {
        const float middle = Runway.lenght / 2;
        for (float dash = ThresholdLength; dash < middle; dash += DashPitch) {
            const Vec3 start = end + along * dash;
            for (const auto& [from, to] :
                 FreeStretches(Runways, Runway, start, along, std::min(DashLength, middle - dash), DashLength))
                Into.Bar(start + along * from, start + along * to, Runway.Right(), CentreWidth);
        }
    }

    void Keys(Vec3 end, Vec3 along, Vec3 across) const {
        for (float key = KeysInset; key < HalfWidth() - KeysShort; key += KeyPitch) {
            const float width = std::min(KeyWidth, HalfWidth() - KeysShort - key);
            if (width > NarrowestKey) Along(end, along, across, KeyFrom, KeyTo, key + width / 2, width);
        }
    }

    void TouchDownBars(Vec3 end, Vec3 along, Vec3 across) const {
        const std::vector<Picture> rows = TouchRows(Runway.lenght);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const int bars = rows[k] == Picture::RunwayTouchZone3 ? 3 : rows[k] == Picture::RunwayTouchZone2 ? 2 : 1;
            const float from = RowDistances[k] + BarFrom, to = RowDistances[k] + BarTo;
            for (int b = 0; b < bars; ++b)
                Along(end, along, across, from, to, BarInset + BarPitch * float(b) + BarWidth / 2, BarWidth,
                      bars > 1 ? Row::Bar : Vec2(), TouchHold);
            if (bars == 1) continue;
            const float block = BarPitch * float(bars - 1) + BarWidth;
            Along(end, along, across, from, to, BarInset + block / 2, block, Row::Block(BarWidth, block, bars),
                  TouchHold);
        }
    }

    void AimingMark(Vec3 end, Vec3 along, Vec3 across) const {
        if (Runway.lenght <= 1000) return;
        const float aimWidth = AimWidths[Runway.RunwayWidthIndex()], inner = aimWidth >= 12 ? 3 : 2;
        Along(end, along, across, AimDistance + AimFrom, AimDistance + AimTo, (inner + aimWidth - 0.5f) / 2,
              aimWidth - 0.5f - inner);
    }
};

} // namespace

SceneObject& RuntimeAirportGenerator::createChild(SceneObject& parent, std::string_view name, float height) {
    return parent.AddChild(name, AxisY * height);
}

void RuntimeAirportGenerator::PerformCount(std::string_view what) {
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    Log::Info("PERF:{}:{}", what, now - markedTime);
    markedTime = now;
}

Mesh& RuntimeAirportGenerator::NewMesh(SceneObject& target) {
    auto* renderer = target.Get<MeshRenderer>();
    if (!renderer) renderer = &target.Add<MeshRenderer>();
    renderer->Geometry = std::make_shared<Mesh>();
    return *renderer->Geometry;
}

std::shared_ptr<Mesh> RuntimeAirportGenerator::MeshOf(const SceneObject& target) {
    const auto* renderer = target.Get<MeshRenderer>();
    return renderer ? renderer->Geometry : nullptr;
}

ClipPaths RuntimeAirportGenerator::CreateRunways(SceneObject& target, KAirportCompactDefinition& airportDef) {
    PerformCount("Start Build Ground Asphalt");
    MeshHelper helper;
    ClipPaths area = Build_Runways(airportDef.runways, helper);
    PerformCount("Build Runway");
    Mesh& mesh = NewMesh(target);
    FinishMesh(mesh, helper);
    SetProjectedUvs(mesh, airportDef, true);
    return area;
}

ClipPaths RuntimeAirportGenerator::Build_Runways(std::vector<KAirportDesignerRunway>& runways, MeshHelper& meshHelper) {
    ClipPaths all;
    for (KAirportDesignerRunway& runway : runways) {
        ClipPieces covered(all);
        if (runway.low_Ident.empty()) runway.low_Ident = DerivedDesignator(runway.orientation);
        if (runway.high_Ident.empty()) runway.high_Ident = DerivedDesignator(runway.orientation + 180);

        const float length = runway.lenght;
        for (const bool high : {false, true}) End{runway, high, meshHelper, covered}.Marks();
        for (const bool high : {false, true})
            End{runway, high, meshHelper, covered}.Halves(0, ThresholdLength, Picture::RunwayThreshold);
        const float rest = length / 2 - ThresholdLength;
        for (const bool high : {false, true})
            End{runway, high, meshHelper, covered}.Halves(ThresholdLength, rest, Picture::Runway, rest / StripRepeat);
        all =
            all +
            ClipPaths(Quad(Zone(runway, Pivot::BottomLeft, 0, 0, runway.NormalizedWidth(), length, Picture::Taxi, 0)));
    }

    // Shoulders, beyond both long edges and both ends.
    for (const KAirportDesignerRunway& runway : runways) {
        const float b = runway.Border(), width = runway.NormalizedWidth(), length = runway.lenght;
        for (const Pivot pivot : {Pivot::BottomLeft, Pivot::TopRight})
            all = *Zone(runway, pivot, -b, -b, b, length + 2 * b, Picture::Taxi, ShoulderColor)
                       .AddToMesh(meshHelper, all);
        for (const Pivot pivot : {Pivot::BottomLeft, Pivot::TopRight})
            all = *Zone(runway, pivot, 0, -b, width, b, Picture::Taxi, ShoulderColor).AddToMesh(meshHelper, all);
    }
    ClipPaths result;
    for (const KAirportDesignerRunway& runway : runways) {
        const float b = runway.Border();
        result = result + ClipPaths(Quad(Zone(runway, Pivot::BottomLeft, -b, -b, runway.NormalizedWidth() + 2 * b,
                                              runway.lenght + 2 * b, Picture::Taxi, 0)));
    }
    return result;
}

void RuntimeAirportGenerator::CreateBase(SceneObject& base, const KAirportCompactDefinition& airport) {
    PerformCount("Start Build Base");
    MeshHelper helper;
    for (const ClipPath& outline : ClipPaths(airport.basePoints).Paths) {
        const std::vector<Vec3> points = outline.ToVector3List();
        if (points.size() < 3) continue;
        std::vector<Vec2> uvs;
        uvs.reserve(points.size());
        for (const Vec3 point : points) uvs.push_back(Horizontal(point) / BaseTextureSize + 0.5f);
        helper.FastAddTriangles(points, uvs);
    }
    Mesh& mesh = NewMesh(base);
    FinishMesh(mesh, helper);
    SetProjectedUvs(mesh, airport, true);
    PerformCount("End Build Base");
}

SceneObject& RuntimeAirportGenerator::Build_Ground_Asphalt_Projection(SceneObject& apron,
                                                                      const KAirportCompactDefinition& airport) {
    PerformCount("Fast Start Build Ground Asphalt");
    PerformCount("Build Runway");
    MeshHelper helper;
    for (const KAirportDesignerTaxi& taxi : airport.taxis) {
        if (taxi.taxiType != KAirportDesignerTaxiTypeEnum::Free || taxi.path.size() < 3) continue;
        for (const ClipPath& outline : ClipPaths(taxi.path).Paths)
            AddPolygon(helper, outline.ToVector3List(), Zone::ColorSwatch(-1));
        helper.AddColorForNewVertex(Color(1, float(taxi.colorIndex) / 20, 0, 1));
    }
    PerformCount("Build Island");
    Mesh& mesh = NewMesh(apron);
    FinishMesh(mesh, helper);
    SetProjectedUvs(mesh, airport, false);
    return apron;
}

SceneObject& RuntimeAirportGenerator::Build_Ground_Asphalt_Projection_Taxi(SceneObject& taxi,
                                                                           const KAirportCompactDefinition& airport) {
    PerformCount("Fast Start Build Ground Asphalt");
    PerformCount("Build Runway");
    MeshHelper helper;
    for (const KAirportDesignerTaxi& entry : airport.taxis) {
        for (const Zone& zone : entry.GetPaths(TaxiAngleLimit, -1)) zone.AddToMesh(helper);
        helper.AddColorForNewVertex(Color(0, float(entry.colorIndex) / 20, 0, 1));
    }
    PerformCount("Build Taxis");
    Mesh& mesh = NewMesh(taxi);
    FinishMesh(mesh, helper);
    SetProjectedUvs(mesh, airport, false);
    return taxi;
}

void RuntimeAirportGenerator::AddDecals(const KAirportDesignerTaxi& taxi, MeshHelper& meshHelper) {
    float offset = 0;
    for (Zone zone : taxi.GetPaths(TaxiAngleLimit, DecalWidth)) {
        const float length = Distance(zone.vertexs[0], zone.vertexs[2]) / DecalRepeat;
        zone.SetTexture({0, offset}, {1, length});
        zone.AddToMesh(meshHelper);
        offset = std::fmod(offset + length, 1.0f);
    }
}

Vec2 RuntimeAirportGenerator::ProjectedUv(Vec3 vertex, const KAirportCompactDefinition& airport) {
    const float angle = airport.runways.empty() ? 0 : airport.runways.front().orientation + 90;
    const float size = airport.TextureSize_AirportBase;
    const float c = CosDeg(angle), s = SinDeg(angle);
    return Vec2(vertex.x * c + vertex.z * s, -vertex.x * s + vertex.z * c) / size;
}

void RuntimeAirportGenerator::BuildRunwayMarks(Mesh& mesh, const std::vector<KAirportDesignerRunway>& runways) {
    MeshHelper::ResetMesh(mesh);
    for (const KAirportDesignerRunway& runway : runways) RunwayMarking{{mesh}, runways, runway}.Lay();
    mesh.Touch();
}

void RuntimeAirportGenerator::BuildRunwayShade(Mesh& mesh, const std::vector<KAirportDesignerRunway>& runways) {
    // Weathered asphalt reads well near by, but through the haze of a long final it is as pale as the land, and paint
    // spread to a pixel has nothing darker to stand out from. Each runway is shaded as a block that fades in with
    // `FarStripe` to its whole `Shade`; near by it is clear.
    constexpr float Shade = 1.0f;
    constexpr Color Asphalt = Color::Hex(0x2E3032);
    MeshHelper::ResetMesh(mesh);
    const Stripes into{mesh, Asphalt};
    for (const KAirportDesignerRunway& runway : runways) {
        const Vec3 half = runway.Forward() * (runway.lenght / 2);
        const float width = runway.NormalizedWidth();
        into.Bar(runway.Center() - half, runway.Center() + half, runway.Right(), width, 1, {FarStripe / width, Shade});
    }
    mesh.Touch();
}

void RuntimeAirportGenerator::SetProjectedUvs(Mesh& mesh, const KAirportCompactDefinition& airport, bool second) {
    std::vector<Vec2>& uvs = second ? mesh.Uvs2 : mesh.Uvs;
    uvs.clear();
    for (const Vec3 position : mesh.Positions) uvs.push_back(ProjectedUv(position, airport));
    mesh.Touch();
}

void RuntimeAirportGenerator::BuildSkirt(Mesh& mesh, const KAirportCompactDefinition& airport) {
    MeshHelper::ResetMesh(mesh);
    const std::vector<Vec3>& points = airport.basePoints;
    if (points.size() <= 1) return;
    float along = 0;
    for (std::size_t k = 0; k <= points.size(); ++k) {
        const Vec3 point = points[k % points.size()];
        if (k > 0) along += Distance(points[k - 1], point);
        mesh.Positions.push_back(point);
        mesh.Positions.push_back(point - AxisY * SkirtDepth);
        mesh.Uvs.emplace_back(along / 2, 0);
        mesh.Uvs.emplace_back(along / 2, 1);
        if (k == points.size()) break;
        const auto c = std::uint32_t(2 * k);
        if (airport.AirportBaseIs3d_InvertCulling) {
            mesh.AddTriangle(c + 3, c + 1, c);
            mesh.AddTriangle(c + 2, c + 3, c);
        } else {
            mesh.AddTriangle(c, c + 1, c + 3);
            mesh.AddTriangle(c, c + 3, c + 2);
        }
    }
    // Lit as the ground that it carries down to the land, not as a wall: a wall facing away from the sun would edge
    // the field in a dark line wherever the land falls away.
    mesh.Normals.assign(mesh.Positions.size(), AxisY);
    mesh.Touch();
}

void RuntimeAirportGenerator::BuildRim(Mesh& mesh, const KAirportCompactDefinition& airport, float width) {
    MeshHelper::ResetMesh(mesh);
    const std::vector<Vec3>& points = airport.basePoints;
    const std::size_t count = points.size();
    if (count < 3) return;
    // Twice the area, positive where the outline runs anticlockwise seen from above (+x east, +z north).
    float area = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const Vec3 a = points[k], b = points[(k + 1) % count];
        area += a.x * b.z - b.x * a.z;
    }
    const float outwards = area > 0 ? 1.0f : -1.0f;
    // A sharp corner's mitre would reach far out: it is held to twice the band's width.
    constexpr float MitreLimit = 2;
    const auto outside = [&](std::size_t k) {
        const Vec3 a = points[(k + count - 1) % count], b = points[k], c = points[(k + 1) % count];
        const auto normal = [&](Vec3 from, Vec3 to) {
            const Vec2 along = Normalized(Horizontal(to - from));
            return Vec2(along.y, -along.x) * outwards;
        };
        const Vec2 first = normal(a, b), second = normal(b, c), mitre = Normalized(first + second);
        const float reach = std::min(1 / std::max(Dot(mitre, first), 1e-3f), MitreLimit);
        return Vec3(mitre.x, 0, mitre.y) * (width * reach);
    };
    for (std::size_t k = 0; k <= count; ++k) {
        const Vec3 point = points[k % count];
        mesh.Positions.push_back(point);
        mesh.Positions.push_back(point + outside(k % count));
        mesh.Uvs.push_back(Horizontal(point) / BaseTextureSize + 0.5f);
        mesh.Uvs.push_back(Horizontal(mesh.Positions.back()) / BaseTextureSize + 0.5f);
        mesh.Colors.emplace_back(1, 1, 1, 1);
        mesh.Colors.emplace_back(1, 1, 1, 0);
        if (k == count) break;
        const auto c = std::uint32_t(2 * k);
        // Facing the sky whichever way the outline runs.
        if (outwards > 0) {
            mesh.AddTriangle(c, c + 3, c + 1);
            mesh.AddTriangle(c, c + 2, c + 3);
        } else {
            mesh.AddTriangle(c, c + 1, c + 3);
            mesh.AddTriangle(c, c + 3, c + 2);
        }
    }
    mesh.Normals.assign(mesh.Positions.size(), AxisY);
    mesh.Touch();
}

SceneObject& RuntimeAirportGenerator::GenerateAirportForMobile(KAirportCompactDefinition airport) {
    SceneObject& root = Scene::Instantiate("kworld/c_airports/Root");
    root.Name = airport.name;
    SceneObject& object = createChild(root, "Airport", airport.AirportElevation);
    Build_Ground_Asphalt(object, airport);
    return root;
}

SceneObject& RuntimeAirportGenerator::Build_Ground_Asphalt(SceneObject& airport,
                                                           KAirportCompactDefinition& airportDef) {
    SceneObject& ground = Scene::Instantiate("kworld/c_airports/Ground_Asphalt", &airport);
    ground.SetLocalPosition(AxisY * 0.1f);
    MeshHelper helper;
    ClipPaths covered = Build_Runways(airportDef.runways, helper);
    for (const KAirportDesignerTaxi& taxi : airportDef.taxis) {
        if (taxi.taxiType != KAirportDesignerTaxiTypeEnum::Free || taxi.path.size() < 3) continue;
        const ClipPaths apron(taxi.path);
        for (const ClipPath& piece : (apron - covered).Paths)
            AddPolygon(helper, piece.ToVector3List(), Zone::ColorSwatch(taxi.colorIndex));
        covered = covered + apron;
    }
    PerformCount("Build Island");
    for (const KAirportDesignerTaxi& taxi : airportDef.taxis)
        for (const Zone& zone : taxi.GetPaths(TaxiAngleLimit, -1)) covered = *zone.AddToMesh(helper, covered);
    PerformCount("Build Taxis");
    Mesh& mesh = NewMesh(ground);
    FinishMesh(mesh, helper);
    SetProjectedUvs(mesh, airportDef, true);

    SceneObject& decal = Scene::Instantiate("kworld/c_airports/Decal_Taxi", &airport);
    decal.Name = "Decal_Taxi";
    decal.SetLocalPosition(AxisY * 0.1f);
    MeshHelper lines;
    for (const KAirportDesignerTaxi& taxi : airportDef.taxis) AddDecals(taxi, lines);
    FinishMesh(NewMesh(decal), lines);
    PerformCount("Build Decal");
    return ground;
}

ClipPaths RuntimeAirportGenerator::Build_Runways_Projection(const std::vector<KAirportDesignerRunway>& runways,
                                                            MeshHelper& meshHelper) {
    constexpr float Margin = 5;
    for (const KAirportDesignerRunway& runway : runways) {
        const float edge = runway.Border() + Margin;
        Zone(runway, Pivot::BottomLeft, -edge, -edge, runway.NormalizedWidth() + 2 * edge, runway.lenght + 2 * edge,
             Picture::Taxi, -1)
            .AddToMesh(meshHelper);
    }
    return {};
}

} // namespace torvane

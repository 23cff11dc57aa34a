#include "content/scenery/Markings.h"

#include "engine/core/Noise.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralTexture.h"
#include "engine/scene/SceneObject.h"

namespace torvane {

namespace {

constexpr float GrainRepeat = 31; ///< m

/// The pen strokes of each digit, on a grid 4 wide and 8 high.
const std::vector<Vec2> DigitStrokes[10] = {
    {{2, 0}, {1, 0}, {0, 1}, {0, 7}, {1, 8}, {3, 8}, {4, 7}, {4, 1}, {3, 0}, {2, 0}},
    {{0.6f, 7}, {2, 8}, {2, -0.6f}},
    {{0, 6}, {0, 7}, {1, 8}, {3, 8}, {4, 7}, {4, 5}, {0, 2}, {0, 0}, {4.5f, 0}},
    {{0, 7}, {1, 8}, {3, 8}, {4, 7}, {4, 5.4f}, {2.4f, 4.2f}, {4, 3}, {4, 1}, {3, 0}, {1, 0}, {0, 1}},
    {{4.6f, 2}, {0, 2}, {0, 3}, {2.6f, 8}, {3.3f, 8}, {3.3f, -0.6f}},
    {{4.2f, 8}, {0, 8}, {0, 4.8f}, {3, 4.8f}, {4, 3.8f}, {4, 1}, {3, 0}, {1, 0}, {0, 1}},
    {{3.6f, 8}, {1.4f, 8}, {0, 6.4f}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 3.6f}, {3, 4.6f}, {0, 4.6f}},
    {{-0.4f, 8}, {4, 8}, {4, 7}, {1.4f, -0.5f}},
    {{2, 4.2f},
     {0, 5.4f},
     {0, 7},
     {1, 8},
     {3, 8},
     {4, 7},
     {4, 5.4f},
     {0, 3},
     {0, 1},
     {1, 0},
     {3, 0},
     {4, 1},
     {4, 3},
     {2, 4.2f}},
    {{0.4f, 0}, {2.6f, 0}, {4, 1.6f}, {4, 7}, {3, 8}, {1, 8}, {0, 7}, {0, 4.4f}, {1, 3.4f}, {4, 3.4f}},
};

Vec2 RightOf(Vec2 direction) {
    return Normalized(Vec2(direction.y, -direction.x));
}

Vec2 Bearing(float degrees) {
    return {SinDeg(degrees), CosDeg(degrees)};
}

std::shared_ptr<Material> Grained() {
    const auto paint = [](Vec2 uv) {
        const float speckle = Noise::Hash(int(uv.x * 256), int(uv.y * 256)) - 0.5f;
        return Color::Grey(0.9f + 0.08f * Noise::Fractal(uv * 4.0f, 5, 3, 4) + 0.05f * speckle);
    };
    // Every level is as bright as the next, only its grain finer: read from the nearer level alone, it shows no seam.
    static const auto grain = PaintTexture(256, paint, {.BlendLevels = false});
    auto material = Material::Lit();
    material->MainTexture = grain;
    return material;
}

} // namespace

std::uint32_t Markings::Corner(Vec2 place, Color color, Vec2 side, const Stretch& stretch) {
    const Vec3 position = Frame * Vec4(place.x, 0, place.y, 1);
    const auto inFrame = [&](Vec2 offset) { return Horizontal(Vec3(Frame * Vec4(offset.x, 0, offset.y, 0))); };
    const Vec2 halfLength = inFrame(stretch.HalfLength);
    Geometry.Uvs2.push_back(inFrame(side));
    reaches.emplace_back(halfLength.x, stretch.End, halfLength.y);
    return Geometry.AddVertex(position, AxisY, Horizontal(position) / GrainRepeat, color);
}

void Markings::AddUpward(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const std::vector<Vec3>& at = Geometry.Positions;
    if (Cross(at[b] - at[a], at[c] - at[a]).y < 0) std::swap(b, c);
    Geometry.AddTriangle(a, b, c);
}

void Markings::Patch(std::span<const Vec2> outline, Color color) {
    Vec2 mean;
    for (Vec2 place : outline) mean += place / float(outline.size());
    const std::uint32_t hub = Corner(mean, color), count = std::uint32_t(outline.size());
    for (Vec2 place : outline) Corner(place, color);
    for (std::uint32_t i = 0; i < count; ++i) AddUpward(hub, hub + 1 + i, hub + 1 + (i + 1) % count);
}

void Markings::Stroke(std::span<const Vec2> points, float width, Color color) {
    // A closed stroke has no ends to stretch.
    const Vec2 halfLength = (points.back() - points.front()) / 2.0f;
    const bool open = Length(halfLength) * 2 > width;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 before = i > 0 ? RightOf(points[i] - points[i - 1]) : RightOf(points[1] - points[0]);
        const Vec2 after = i + 1 < points.size() ? RightOf(points[i + 1] - points[i]) : before;
        const Vec2 mitre = (before + after) * (width / 2 / std::max(1 + Dot(before, after), 0.4f));
        const float end = !open ? 0 : i == 0 ? -1 : i + 1 == points.size() ? 1 : 0;
        const Stretch stretch{open ? halfLength : Vec2(), end};
        const std::uint32_t left = Corner(points[i] - mitre, color, -mitre, stretch),
                            right = Corner(points[i] + mitre, color, mitre, stretch);
        if (i == 0) continue;
        AddUpward(left - 2, left, right);
        AddUpward(left - 2, right, right - 2);
    }
}

void Markings::Line(Vec2 from, Vec2 to, float width, Color color) {
    // Light and fog are worked out at the corners, so those must not lie too far apart.
    constexpr float LongestPiece = 200;
    const int pieces = std::max(CeilToInt(Distance(from, to) / LongestPiece), 1);
    std::vector<Vec2> points;
    for (int i = 0; i <= pieces; ++i) points.push_back(Lerp(from, to, float(i) / float(pieces)));
    Stroke(points, width, color);
}

void Markings::Dashes(Vec2 from, Vec2 to, float width, float dash, float period, Color color) {
    const Vec2 direction = Normalized(to - from);
    for (float along = 0; along + dash <= Distance(from, to) + 0.01f; along += period)
        Line(from + direction * along, from + direction * (along + dash), width, color);
}

void Markings::Ring(Vec2 centre, float radius, float width, Color color) {
    std::vector<Vec2> points;
    for (float angle = 0; angle <= 375; angle += 15) points.push_back(centre + Bearing(angle) * radius);
    Stroke(points, width, color);
}

void Markings::Numerals(std::string_view digits, Vec2 centre, float height, Color color) {
    constexpr float Advance = 6.5f;
    const float unit = height / 8;
    Vec2 origin = centre - Vec2(Advance * float(digits.size() - 1) / 2 + 2, 4) * unit;
    for (char digit : digits) {
        std::vector<Vec2> points = DigitStrokes[std::clamp(digit - '0', 0, 9)];
        for (Vec2& point : points) point = origin + point * unit;
        Stroke(points, 1.2f * unit, color);
        origin.x += Advance * unit;
    }
}

void Markings::Smudge(Vec2 centre, Vec2 size, Color color) {
    constexpr std::uint32_t Sides = 10;
    const std::uint32_t hub = Corner(centre, color);
    for (std::uint32_t i = 0; i < Sides; ++i)
        Corner(centre + Bearing(360.0f * float(i) / Sides) * size / 2.0f, color.WithAlpha(0));
    for (std::uint32_t i = 0; i < Sides; ++i) AddUpward(hub, hub + 1 + i, hub + 1 + (i + 1) % Sides);
}

void Markings::TyreMarks(Vec2 centre, Vec2 spread, int count) {
    for (int mark = 0; mark < count; ++mark) {
        const auto bell = [&](int draw) { return Noise::Hash(mark, draw) - Noise::Hash(mark, draw + 1); };
        const Vec2 size(0.7f + 0.4f * bell(4), spread.y * (0.8f + 0.4f * bell(6)));
        Smudge(centre + spread * Vec2(bell(0), bell(2)), size, Color::Grey(0.07f, 0.45f));
    }
}

void Markings::Read(const Data& entries) {
    for (const Data& entry : entries.Items()) {
        const Color color = entry["colour"].Or(PaintColors::White);
        const float width = entry["width"].Or(0.4f);
        const Vec2 at = entry["at"].Or(Vec2());
        const std::vector<Vec2> line = entry["line"].AsList<Vec2>();
        if (const Data dash = entry["dash"]) {
            for (std::size_t i = 1; i < line.size(); ++i)
                Dashes(line[i - 1], line[i], width, dash.As<float>(), 2 * dash.As<float>(), color);
        } else if (line.size() > 1) Stroke(line, width, color);
        else if (entry["patch"]) Patch(entry["patch"].AsList<Vec2>(), color);
        else if (entry["ring"]) Ring(at, entry["ring"].As<float>(), width, color);
        else if (entry["smudge"]) Smudge(at, entry["smudge"].As<Vec2>(), color);
        else Numerals(entry["numerals"].As<std::string>(), at, entry["height"].As<float>(), color);
    }
}

void Markings::ShowAsPaving(SceneObject& object) const {
    // Drawn in front of ground that lies within a little depth of it: far off, the terrain's coarser patches stand a
    // few metres above the levelled field and would hide the runway beyond about 6 km.
    auto paving = Grained();
    paving->DepthOffset = 4;
    // Ahead of the rest of the opaque world, although what stands on it is nearer: then the ground or the hull that it
    // hides fails the depth test before it is shaded, rather than being shaded and then covered.
    auto& renderer = object.Add<MeshRenderer>(Geometry, paving);
    renderer.Order = -1;
    renderer.Mirrored = !Level();
}

void Markings::ShowAsPaint(SceneObject& object) const {
    const auto paint = Grained();
    // Its stripes keep a pixel's size far off. The shader reads the stretch of each stroke where the normals would
    // be: paint is lit from above.
    paint->Set("Stripes", 1.0f);
    Mesh stripes = Geometry;
    stripes.Normals = reaches;
    paint->Blending = Blend::Alpha;
    paint->DepthWrite = false;
    paint->DepthOffset = 5; // In front of the paving.
    paint->Queue = RenderQueue::Decal;
    object.Add<MeshRenderer>(std::move(stripes), paint).Mirrored = !Level();
}

// Level shapes face up, away from a mirror beneath them, which would only turn each of their vertices to find them
// facing away; upright ones, such as a ship's number, show in it.
bool Markings::Level() const {
    constexpr float Flat = 0.05f; ///< m
    return Geometry.CalculateBounds().Size().y < Flat;
}

} // namespace torvane

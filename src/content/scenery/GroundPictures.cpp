#include "content/scenery/GroundPictures.h"

#include "engine/core/Noise.h"
#include "engine/render/ProceduralTexture.h"

#include <mutex>

namespace torvane {

namespace {

using Palette = std::vector<Color>;

constexpr int PictureSize = 256;

Color Along(const Palette& colors, float share) {
    const float position = Clamp01(share) * float(colors.size() - 1);
    const std::size_t first = std::min(std::size_t(position), colors.size() - 2);
    return Lerp(colors[first], colors[first + 1], position - float(first));
}

float Tiling(Vec2 uv, int features, int octaves, std::uint32_t seed) {
    return Noise::Fractal(uv * float(features), octaves, seed, features);
}

/// The nearest of points scattered one to a cell: the way from it in cells, and a value in 0..1 of its own.
std::pair<Vec2, float> NearestSpot(Vec2 uv, int cells) {
    const Vec2 at = uv * float(cells);
    std::pair<Vec2, float> nearest{Vec2(9), 0};
    for (int z = int(at.y) - 1; z <= int(at.y) + 1; ++z) {
        for (int x = int(at.x) - 1; x <= int(at.x) + 1; ++x) {
            const auto draw = [&](std::uint32_t seed) {
                return Noise::Hash((x + cells) % cells, (z + cells) % cells, seed);
            };
            const Vec2 way = at - Vec2(x, z) - Vec2(draw(1), draw(2));
            if (Dot(way, way) < Dot(nearest.first, nearest.first)) nearest = {way, draw(3)};
        }
    }
    return nearest;
}

Color Mottled(const Palette& colors, Vec2 uv) {
    return Along(colors, 0.5f + 0.6f * Tiling(uv, 4, 4, 11) + 0.25f * Tiling(uv, 48, 2, 12));
}

/// Tree tops, dark between the crowns.
Color Canopy(const Palette& colors, Vec2 uv) {
    const auto [way, own] = NearestSpot(uv, 30);
    return Along(colors, 0.62f - 0.75f * Length(way) + 0.35f * own + 0.3f * Tiling(uv, 4, 2, 13));
}

/// Bushes in the last colour, on ground mottled with the others.
Color Scrub(const Palette& colors, Vec2 uv) {
    const auto [way, own] = NearestSpot(uv, 26);
    const float radius = 0.3f * own + 0.25f * Tiling(uv, 3, 1, 14);
    const float bush = radius > 0.12f ? SmoothStep(radius, 0.5f * radius, Length(way)) : 0;
    return Lerp(Mottled({colors.begin(), colors.end() - 1}, uv), colors.back(), 0.8f * bush);
}

/// Level beds of rock, each of its own colour and with a dark seam under it.
Color Strata(const Palette& colors, Vec2 uv) {
    constexpr int Beds = 18;
    const float depth = Beds * uv.y + 0.9f * Tiling({0.3f, uv.y}, 9, 1, 15) + 0.12f * Tiling(uv, 6, 3, 16);
    const int bed = (FloorToInt(depth) + Beds) % Beds;
    const float seam = SmoothStep(0.25f, 0, glm::fract(depth));
    const float cracks = Tiling({uv.x, float(bed) / Beds}, 24, 2, 17);
    return Along(colors, Noise::Hash(bed, 0, 18) + 0.1f * Tiling(uv, 16, 3, 19)) * (1 - 0.16f * seam + 0.08f * cracks);
}

using Pattern = Color (*)(const Palette&, Vec2);

/// Painted once for each pattern and palette, so that a scene loaded again finds its ground ready; a scene's
/// preparation may paint them beside the menus.
std::shared_ptr<Texture> PictureOf(Pattern pattern, const Palette& colors) {
    struct Painted {
        Pattern Paint;
        Palette Colors;
        std::shared_ptr<Texture> Picture;
    };
    static std::vector<Painted> painted;
    static std::mutex guard;
    const std::scoped_lock lock(guard);
    for (const Painted& known : painted)
        if (known.Paint == pattern && known.Colors == colors) return known.Picture;
    return painted
        .emplace_back(pattern, colors, PaintTexture(PictureSize, [&](Vec2 uv) { return pattern(colors, uv); }))
        .Picture;
}

} // namespace

TerrainLayer PaintGroundLayer(const Data& entry) {
    static const std::map<std::string, Pattern> patterns = {
        {"mottled", Mottled}, {"canopy", Canopy}, {"scrub", Scrub}, {"strata", Strata}};
    const auto pattern = patterns.find(entry["pattern"].As<std::string>());
    if (pattern == patterns.end()) entry["pattern"].Fail("no such pattern");
    const Palette colors = entry["colours"].AsList<Color>();
    if (colors.size() < 3) entry["colours"].Fail("needs three colours or more");
    return {.Picture = PictureOf(pattern->second, colors),
            .TileSize = Vec2(entry["repeat"].As<float>()),
            .Upright = pattern->second == Strata};
}

} // namespace torvane

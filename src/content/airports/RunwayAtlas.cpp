#include "content/airports/RunwayAtlas.h"

#include "engine/core/Noise.h"

#include <array>
#include <vector>

namespace torvane {
namespace {

constexpr float Pixels = 1024;
constexpr Color Asphalt = Color::Hex(0x68696C), Paint = Color::Hex(0xE4E4DE), Shoulder = Color::Hex(0x5A5B5C);
constexpr float MetresPerRepeat = 240; ///< Of runway surface, along the whole height of the atlas.
constexpr float ThresholdMetres = 117, MarkMetres = 36, AimMetres = 51;

/// A column of the atlas that shows half a runway: from its edge, at `Edge` pixels, to its centre line.
struct Half {
    float Edge, Centre, Metres; ///< Metres from the edge to the centre line.
};

constexpr std::array<Half, 5> Surfaces = {{{0, 36, 9}, {80, 36, 11}, {80, 140, 15}, {230, 140, 22.5f}, {230, 350, 30}}};
constexpr std::array<Half, 5> Thresholds = {
    {{360, 396, 9}, {440, 396, 11}, {440, 500, 15}, {590, 500, 22.5f}, {590, 710, 30}}};
/// Touch-down marks, by their first pixel; their width in metres is the mark's.
constexpr std::array<Half, 3> Marks = {{{360, 388, 7}, {440, 408, 8}, {440, 488, 12}}};
constexpr std::array<Half, 5> AimPoints = {
    {{718, 746, 7}, {746, 778, 8}, {778, 826, 12}, {826, 874, 12}, {874, 938, 16}}};

/// Where a pixel lies in a column, in metres from the runway's edge; negative when outside it.
float FromEdge(const Half& half, float u) {
    const float low = std::min(half.Edge, half.Centre), high = std::max(half.Edge, half.Centre);
    if (u < low || u >= high) return -1;
    return std::abs(u - half.Edge) / std::abs(half.Centre - half.Edge) * half.Metres;
}

Color Grain(Vec2 px) {
    const float speckle = Noise::Hash(int(px.x), int(px.y), 5) - 0.5f;
    const float patch = Noise::Fractal(px / 96.0f, 4, 9, 0);
    return Asphalt * (1 + 0.12f * speckle + 0.1f * patch);
}

bool EdgeLine(float fromEdge) {
    return fromEdge >= 0.3f && fromEdge < 1.2f;
}

/// The surface: edge lines and, along the centre, 36 m dashes every 60 m.
Color Surface(const Half& half, float fromEdge, float along, Vec2 px) {
    if (EdgeLine(fromEdge)) return Paint;
    const bool dash = std::fmod(along, 60.0f) < 36;
    if (dash && fromEdge > half.Metres - 0.45f) return Paint;
    // The rubber of the wheels darkens the middle of the runway.
    const float middle = Clamp01((fromEdge - half.Metres * 0.45f) / (half.Metres * 0.4f));
    return Grain(px) * (1 - 0.25f * middle);
}

/// The threshold: a bar across the end and piano keys 30 m long.
Color Threshold(const Half& half, float fromEdge, float along, Vec2 px) {
    if (EdgeLine(fromEdge)) return Paint;
    if (along >= 1 && along < 4) return Paint;
    if (along >= 6 && along < 36 && fromEdge >= 3 && std::fmod(fromEdge - 3, 3.6f) < 1.8f && fromEdge < half.Metres - 1)
        return Paint;
    return Grain(px);
}

/// A touch-down mark of `bars` bars, 22.5 m long, towards the runway's edge.
Color Touchdown(float fromEdge, float along, int bars, Vec2 px) {
    if (EdgeLine(fromEdge)) return Paint;
    const float start = 3;
    if (along >= 6.75f && along < 29.25f && fromEdge >= start && fromEdge < start + 3 * float(bars) - 1.2f &&
        std::fmod(fromEdge - start, 3) < 1.8f)
        return Paint;
    return Grain(px);
}

Color AimPoint(const Half& half, float fromEdge, float along, Vec2 px) {
    if (EdgeLine(fromEdge)) return Paint;
    const float inner = half.Metres >= 12 ? 3 : 2;
    if (along >= 3 && along < 48 && fromEdge >= inner && fromEdge < half.Metres - 0.5f) return Paint;
    return Grain(px);
}

float Segment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float t = Clamp01(Dot(p - a, ab) / std::max(Dot(ab, ab), 1e-6f));
    return Distance(p, a + ab * t);
}

/// Strokes of each glyph in a box 1 wide and 2 high, read from the threshold: y grows away from it.
struct Stroke {
    Vec2 A, B;
};
using Strokes = std::vector<Stroke>;

const Strokes& GlyphStrokes(int glyph) {
    static const std::array<Strokes, 14> glyphs = [] {
        const Vec2 bl(0, 0), br(1, 0), ml(0, 1), mr(1, 1), tl(0, 2), tr(1, 2);
        std::array<Strokes, 14> g;
        g[0] = {{bl, br}, {br, tr}, {tr, tl}, {tl, bl}};
        g[1] = {{{0.6f, 0}, {0.6f, 2}}, {{0.6f, 2}, {0.25f, 1.65f}}, {{0.25f, 0}, {0.95f, 0}}};
        g[2] = {{tl, tr}, {tr, mr}, {mr, ml}, {ml, bl}, {bl, br}};
        g[3] = {{tl, tr}, {tr, br}, {br, bl}, {ml, mr}};
        g[4] = {{tl, ml}, {ml, mr}, {tr, br}};
        g[5] = {{tr, tl}, {tl, ml}, {ml, mr}, {mr, br}, {br, bl}};
        g[6] = {{tr, tl}, {tl, bl}, {bl, br}, {br, mr}, {mr, ml}};
        g[7] = {{tl, tr}, {tr, {0.4f, 0}}};
        g[8] = {{bl, br}, {br, tr}, {tr, tl}, {tl, bl}, {ml, mr}};
        g[9] = {{mr, ml}, {ml, tl}, {tl, tr}, {tr, br}, {br, bl}};
        g[10] = {{{0.5f, 0}, {0.5f, 2}}};
        g[11] = {{tl, bl}, {bl, br}};
        g[12] = {{bl, tl}, {tl, tr}, {tr, mr}, {mr, ml}, {ml, br}};
        g[13] = {{tr, tl}, {tl, bl}, {bl, br}};
        return g;
    }();
    return glyphs[std::clamp(glyph, 0, 13)];
}

Color Glyph(int glyph, Vec2 inside, Vec2 px) {
    // The glyph's box leaves a margin of an eighth of its width round the strokes.
    const Vec2 p((inside.x - 0.12f) / 0.76f, (inside.y - 0.06f) / 0.88f * 2);
    float nearest = INFINITY;
    for (const Stroke& stroke : GlyphStrokes(glyph)) nearest = std::min(nearest, Segment(p, stroke.A, stroke.B));
    return nearest < 0.13f ? Paint : Grain(px);
}

} // namespace

Color RunwayAtlasColor(Vec2 uv) {
    const Vec2 px = uv * Pixels;
    if (px.x >= 1008) {
        if (px.y < 938) return int(px.y / 16) == 6 ? Shoulder : Shoulder * (0.8f + 0.04f * float(int(px.y / 16) % 8));
    }
    if (px.y >= 938) {
        const int glyph = int((Pixels - px.x) / 36);
        if (glyph < 15) return Glyph(glyph, {(px.x - (Pixels - 36 * float(glyph + 1))) / 36, (px.y - 938) / 82}, px);
    }
    for (const Half& half : Surfaces)
        if (const float fromEdge = FromEdge(half, px.x); fromEdge >= 0)
            return Surface(half, fromEdge, uv.y * MetresPerRepeat, px);
    if (px.y < 468)
        for (const Half& half : Thresholds)
            if (const float fromEdge = FromEdge(half, px.x); fromEdge >= 0)
                return Threshold(half, fromEdge, px.y / 468 * ThresholdMetres, px);
    if (px.y >= 472 && px.y < 904) {
        const int zone = int((px.y - 472) / 144); // 0 is the zone of three bars.
        const float along = std::fmod(px.y - 472, 144.0f) / 144 * MarkMetres;
        for (const Half& half : Marks)
            if (const float fromEdge = FromEdge(half, px.x); fromEdge >= 0)
                return Touchdown(fromEdge, along, 3 - zone, px);
    }
    if (px.y < 228)
        for (const Half& half : AimPoints)
            if (const float fromEdge = FromEdge(half, px.x); fromEdge >= 0)
                return AimPoint(half, fromEdge, px.y / 228 * AimMetres, px);
    return Grain(px);
}

} // namespace torvane

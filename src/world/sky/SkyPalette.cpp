/*
 * Reads rows of colours keyed by sun elevation, blends the two rows around a given elevation, and
 * greys the result for weather. One table of names and member pointers drives both the reading and
 * the blending, so the two cover the same colours. `Dulled` returns a new set and leaves the
 * palette's rows alone.
 */
#include "world/sky/SkyPalette.h"

namespace torvane {

namespace {

constexpr std::pair<std::string_view, Color SkyColors::*> Columns[] = {
    {"zenith", &SkyColors::Zenith}, {"horizon", &SkyColors::Horizon}, {"glow", &SkyColors::Glow},
    {"light", &SkyColors::Light},   {"ambient", &SkyColors::Ambient}, {"cloud", &SkyColors::Cloud},
    {"shade", &SkyColors::Shade}};

/// Nearly grey, on the cool side.
Color Drab(Color color) {
    return Lerp(Color{0.95f, 1, 1.06f} * Dot(color.Rgb(), {0.3f, 0.55f, 0.15f}), color, 0.15f);
}

} // namespace

// `gloom` darkens the grey by day only: a horizon green of 0.5 with brightness 0.1 gives 0.45,
// while a green of 0.1 gives 1 whatever the brightness.
SkyColors SkyColors::Dulled(float greyness, float brightness) const {
    // The darkest nights keep what light they have.
    const float gloom =
        Lerp(1, Lerp(0.45f, 1, InverseLerp(0.1f, 0.48f, brightness)), InverseLerp(0.1f, 0.5f, Horizon.g));
    const Color murk = Drab(Horizon) * (0.94f * gloom);
    // Most colours are fully veiled at a greyness of 0.7, the horizon already at 0.5. At 0 nothing
    // is veiled, and only cloud and shade still answer to brightness.
    const float veiled = SmoothStep(0, 0.7f, greyness);
    return {.Zenith = Lerp(Zenith, murk * 0.84f, veiled),
            .Horizon = Lerp(Horizon, murk, SmoothStep(0, 0.5f, greyness)),
            .Glow = Lerp(Glow, Lerp(murk, Glow, 0.5f).WithAlpha(Glow.a * 0.4f * gloom), veiled),
            .Light = Lerp(Light, Drab(Light) * (0.42f * gloom), veiled),
            .Ambient = Lerp(Ambient, Drab(Ambient) * (0.45f + 0.85f * gloom), veiled),
            .Cloud = Lerp(Cloud * Lerp(0.75f, 1, brightness), murk * 1.06f, veiled),
            .Shade = Lerp(Shade * Lerp(0.6f, 1, brightness), murk * Lerp(0.35f, 0.7f, gloom), veiled)};
}

SkyPalette::SkyPalette(const Data& list) {
    for (const Data& item : list.Items()) {
        Row& row = rows.emplace_back(item["elevation"].As<float>());
        for (const auto& [key, column] : Columns) row.Colors.*column = item[key].As<Color>();
    }
    // `At` needs two rows to blend between, and its binary search needs them in ascending order.
    if (rows.size() < 2 || !std::ranges::is_sorted(rows, {}, &Row::Elevation))
        list.Fail("needs two rows or more, from the lowest elevation up");
}

SkyColors SkyPalette::At(float sunElevation) const {
    // Leaving the first and last rows out of the search keeps `above[-1]` and `*above` inside the
    // list. With rows at -10, 0 and 30, an elevation of 12 lies between 0 and 30 and gets a weight
    // of 0.4.
    const auto above = std::ranges::lower_bound(rows.begin() + 1, rows.end() - 1, sunElevation, {}, &Row::Elevation);
    const Row& below = above[-1];
    const float weight = InverseLerp(below.Elevation, above->Elevation, sunElevation);
    SkyColors colors;
    for (const auto& [key, column] : Columns)
        colors.*column = Lerp(below.Colors.*column, above->Colors.*column, weight);
    return colors;
}

} // namespace torvane

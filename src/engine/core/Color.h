#pragma once

#include "engine/core/Maths.h"

#include <cstdint>

namespace torvane {

/// A colour as it appears on screen (sRGB), each channel 0..1, alpha not premultiplied. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rrggbb, float alpha = 1) {
        return {(rrggbb >> 16 & 255) / 255.0f, (rrggbb >> 8 & 255) / 255.0f, (rrggbb & 255) / 255.0f, alpha};
    }
    static constexpr Color Grey(float level, float alpha = 1) { return {level, level, level, alpha}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Brighter or darker; alpha stays.
    constexpr Color operator*(float gain) const { return {r * gain, g * gain, b * gain, a}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr Vec3 Rgb() const { return {r, g, b}; }
    constexpr Vec4 Rgba() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float weight) {
    return {Lerp(from.r, to.r, weight), Lerp(from.g, to.g, weight), Lerp(from.b, to.b, weight),
            Lerp(from.a, to.a, weight)};
}

} // namespace torvane

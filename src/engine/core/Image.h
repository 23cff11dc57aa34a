#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace torvane {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    static Pixel From(Color color);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Pixel&) const = default;
};

// Here rather than in the source file, so that painting a whole picture inlines it.
inline Pixel Pixel::From(Color color) {
    // Half a level up and truncation round as a library call would for these levels, at a fraction of its cost. A
    // level that is not a number is black rather than undefined.
    const auto byte = [](float level) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): the level is never negative here.
        return static_cast<std::uint8_t>((level > 0 ? (level < 1 ? level : 1.0f) : 0.0f) * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// A picture in memory. Row 0 is the bottom one, whatever order a file keeps.
struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;

    Image() = default;
    Image(int width, int height, Pixel fill = {})
        : Width(width), Height(height), Pixels(std::size_t(width) * height, fill) {}

    /// A PNG or JPEG asset; throws `AssetError`.
    static Image Load(std::string_view asset);
    /// Empty unless the bytes are a PNG or JPEG with neither side above `maxSide`.
    static std::optional<Image> Decode(std::string_view bytes, int maxSide);
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return Pixels[std::size_t(y) * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[std::size_t(y) * Width + x]; }
    /// Bilinear and repeating; `uv` runs 0..1 across the picture.
    Color Sample(Vec2 uv) const;
    /// The next level of a mipmap chain: half as wide and as high, rounded down but at least 1, each pixel filtered
    /// from the middle of what it covers, with the edges held, as a graphics card makes its own levels.
    Image Halved() const;
};

/// A picture of one 16-bit channel, such as a map of heights. Row 0 is the bottom one, as in `Image`.
struct GreyImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint16_t> Levels;

    /// A PNG asset, grey or not; an 8-bit one is widened to 16 bits. Throws `AssetError`.
    static GreyImage Load(std::string_view asset);
    /// Empty unless the bytes are a PNG with neither side above `maxSide`.
    static std::optional<GreyImage> Decode(std::string_view bytes, int maxSide);

    std::uint16_t At(int x, int y) const { return Levels[std::size_t(y) * Width + x]; }
};

} // namespace torvane

#include "engine/core/Image.h"

#include "engine/core/Assets.h"
#include "engine/core/Parallel.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace torvane {

namespace {

constexpr int Channels = sizeof(Pixel);
constexpr int LargestSide = 16384;

bool IsPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8");
}

const stbi_uc* Data(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}
int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

/// Whether stb can read a picture from the bytes and neither of its sides is above `maxSide`.
bool FitsWithin(std::string_view bytes, int maxSide) {
    int width = 0, height = 0;
    return stbi_info_from_memory(Data(bytes), Length(bytes), &width, &height, nullptr) && width <= maxSide &&
           height <= maxSide;
}

/// What stb decodes, freed as stb asks.
template <class Sample>
using Decoded = std::unique_ptr<Sample, void (*)(void*)>;

/// Copies rows that come top first into a picture whose row 0 is the bottom one.
void CopyUpwards(const void* topFirst, void* bottomFirst, int height, std::size_t rowBytes) {
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<std::byte*>(bottomFirst) + (height - 1 - y) * rowBytes,
                    static_cast<const std::byte*>(topFirst) + y * rowBytes, rowBytes);
}

/// An asset decoded by `Picture::Decode`, or an `AssetError` that says what it should have been.
template <class Picture>
Picture LoadAsset(std::string_view asset, std::string_view kind) {
    std::optional<Picture> picture = Picture::Decode(Assets::Read(asset), LargestSide);
    if (!picture) throw AssetError("the asset " + std::string(asset) + " is not a readable " + std::string(kind));
    return std::move(*picture);
}

/// Where each pixel of a halved side reads the full one: its two neighbours and how much of the second it takes.
struct HalfTap {
    int First, Second;
    float Weight;
};

std::vector<HalfTap> HalfTaps(int from, int to) {
    std::vector<HalfTap> taps(to);
    for (int i = 0; i < to; ++i) {
        const float at = std::max((float(i) + 0.5f) * float(from) / float(to) - 0.5f, 0.0f);
        const int first = std::min(int(at), from - 1);
        taps[i] = {first, std::min(first + 1, from - 1), at - float(first)};
    }
    return taps;
}

/// Halving a large picture is shared out in bands of this many halved pixels or more, about a millisecond's work:
/// a thread costs more to start than the smaller levels of a texture take, and far more on a busy machine.
constexpr int LeastHalvedPixels = 1 << 16;

} // namespace

Image Image::Load(std::string_view asset) {
    return LoadAsset<Image>(asset, "picture");
}

std::optional<Image> Image::Decode(std::string_view bytes, int maxSide) {
    if (!IsPngOrJpeg(bytes) || !FitsWithin(bytes, maxSide)) return {};
    int width = 0, height = 0;
    const Decoded<stbi_uc> rows(stbi_load_from_memory(Data(bytes), Length(bytes), &width, &height, nullptr, Channels),
                                stbi_image_free);
    if (!rows) return {};
    Image image(width, height);
    CopyUpwards(rows.get(), image.Pixels.data(), height, std::size_t(width) * sizeof(Pixel));
    return image;
}

GreyImage GreyImage::Load(std::string_view asset) {
    return LoadAsset<GreyImage>(asset, "PNG");
}

std::optional<GreyImage> GreyImage::Decode(std::string_view bytes, int maxSide) {
    if (!bytes.starts_with("\x89PNG") || !FitsWithin(bytes, maxSide)) return {};
    int width = 0, height = 0;
    const Decoded<stbi_us> rows(stbi_load_16_from_memory(Data(bytes), Length(bytes), &width, &height, nullptr, 1),
                                stbi_image_free);
    if (!rows) return {};
    GreyImage image{width, height, std::vector<std::uint16_t>(std::size_t(width) * height)};
    CopyUpwards(rows.get(), image.Levels.data(), height, std::size_t(width) * sizeof(std::uint16_t));
    return image;
}

void Image::SavePng(const std::filesystem::path& file) const {
    // Made in memory and written here, since the library's own writer does not say when the disk refuses the bytes.
    std::string png;
    const auto append = [](void* into, void* bytes, int length) {
        static_cast<std::string*>(into)->append(static_cast<const char*>(bytes), std::size_t(length));
    };
    // A negative stride walks the rows from the top one down.
    const bool made = !Pixels.empty() && stbi_write_png_to_func(append, &png, Width, Height, Channels,
                                                                &At(0, Height - 1), -Width * Channels);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (made) out.write(png.data(), std::streamsize(png.size()));
    out.close();
    if (!made || !out) throw std::runtime_error("cannot write " + file.string());
}

Color Image::Sample(Vec2 uv) const {
    const Vec2 at = uv * Vec2(Width, Height) - 0.5f;
    const int x = FloorToInt(at.x), y = FloorToInt(at.y);
    const auto texel = [&](int dx, int dy) {
        return At(((x + dx) % Width + Width) % Width, ((y + dy) % Height + Height) % Height).ToColor();
    };
    const Vec2 within = at - Vec2(x, y);
    return Lerp(Lerp(texel(0, 0), texel(1, 0), within.x), Lerp(texel(0, 1), texel(1, 1), within.x), within.y);
}

Image Image::Halved() const {
    Image half(std::max(Width / 2, 1), std::max(Height / 2, 1));
    const std::vector<HalfTap> across = HalfTaps(Width, half.Width), up = HalfTaps(Height, half.Height);
    const auto halveRows = [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const HalfTap row = up[y];
            for (int x = 0; x < half.Width; ++x) {
                const HalfTap column = across[x];
                const auto mixed = [&](std::uint8_t Pixel::*channel) {
                    const auto blend = [&](int sourceRow) {
                        const auto left = float(At(column.First, sourceRow).*channel);
                        return left + (float(At(column.Second, sourceRow).*channel) - left) * column.Weight;
                    };
                    const float below = blend(row.First);
                    // NOLINTNEXTLINE(bugprone-incorrect-roundings): a blend of bytes is never negative.
                    return std::uint8_t(below + (blend(row.Second) - below) * row.Weight + 0.5f);
                };
                half.At(x, y) = {mixed(&Pixel::r), mixed(&Pixel::g), mixed(&Pixel::b), mixed(&Pixel::a)};
            }
        }
    };
    ForEachBand(half.Height, halveRows, std::max(1, LeastHalvedPixels / half.Width));
    return half;
}

} // namespace torvane

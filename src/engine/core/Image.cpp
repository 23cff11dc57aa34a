#include "engine/core/Image.h"

#include "engine/core/Assets.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace torvane {

namespace {

constexpr int Channels = sizeof(Pixel);
constexpr int LargestSide = 16384;

bool IsPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8");
}

} // namespace

Pixel Pixel::From(Color color) {
    const auto byte = [](float level) { return static_cast<std::uint8_t>(std::lround(Clamp01(level) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Image Image::Load(std::string_view asset) {
    std::optional<Image> image = Decode(Assets::Read(asset), LargestSide);
    if (!image) throw AssetError("the asset " + std::string(asset) + " is not a readable picture");
    return std::move(*image);
}

std::optional<Image> Image::Decode(std::string_view bytes, int maxSide) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto size = static_cast<int>(bytes.size());
    int width = 0, height = 0;
    if (!IsPngOrJpeg(bytes) || !stbi_info_from_memory(data, size, &width, &height, nullptr)) return {};
    if (width > maxSide || height > maxSide) return {};

    const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
        stbi_load_from_memory(data, size, &width, &height, nullptr, Channels), stbi_image_free);
    if (!rows) return {};
    Image image(width, height);
    const std::size_t stride = std::size_t(width) * Channels;
    for (int y = 0; y < height; ++y) std::memcpy(&image.At(0, height - 1 - y), rows.get() + y * stride, stride);
    return image;
}

GreyImage GreyImage::Load(std::string_view asset) {
    std::optional<GreyImage> image = Decode(Assets::Read(asset), LargestSide);
    if (!image) throw AssetError("the asset " + std::string(asset) + " is not a readable PNG");
    return std::move(*image);
}

std::optional<GreyImage> GreyImage::Decode(std::string_view bytes, int maxSide) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto size = static_cast<int>(bytes.size());
    int width = 0, height = 0;
    if (!bytes.starts_with("\x89PNG") || !stbi_info_from_memory(data, size, &width, &height, nullptr)) return {};
    if (width > maxSide || height > maxSide) return {};

    const std::unique_ptr<stbi_us, void (*)(void*)> rows(
        stbi_load_16_from_memory(data, size, &width, &height, nullptr, 1), stbi_image_free);
    if (!rows) return {};
    GreyImage image{width, height, std::vector<std::uint16_t>(std::size_t(width) * height)};
    const auto stride = std::size_t(width);
    for (int y = 0; y < height; ++y)
        std::memcpy(&image.Levels[(height - 1 - y) * stride], rows.get() + y * stride, stride * sizeof(stbi_us));
    return image;
}

void Image::SavePng(const std::filesystem::path& file) const {
    // A negative stride walks the rows from the top one down.
    if (Pixels.empty() || !stbi_write_png(file.c_str(), Width, Height, Channels, &At(0, Height - 1), -Width * Channels))
        throw std::runtime_error("cannot write " + file.string());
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

} // namespace torvane

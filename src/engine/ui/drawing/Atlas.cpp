/*
 * Packs small rasters into shared square textures and remembers each place by its key. Find
 * returns a known stamp or rasterises and places a new one on the first page with room. When the
 * last allowed page is full, all pages and stamps are dropped and filled again on demand.
 */
#include "engine/ui/drawing/Atlas.h"

#include <unordered_map>
#include <utility>

namespace torvane {
namespace {

constexpr int PageSide = 1024;
constexpr int MostPages = 12;
/// Around each raster its edge is repeated, so that filtering never reaches a neighbour.
constexpr int Gutter = 1;

/// A texture that is filled in shelves of like heights.
class Page {
public:
    std::optional<Stamp> Place(const Raster& raster) {
        const Image& image = raster.Pixels;
        const auto corner = Reserve(image.Width + 2 * Gutter, image.Height + 2 * Gutter);
        if (!corner) return {};

        const glm::ivec2 at = *corner + Gutter;
        Image& page = texture->Edit(*corner, {image.Width + 2 * Gutter, image.Height + 2 * Gutter});
        // Runs one pixel past each side, where the clamp repeats the edge: 10 by 6 pixels occupy
        // 12 by 8.
        for (int y = -Gutter; y < image.Height + Gutter; ++y)
            for (int x = -Gutter; x < image.Width + Gutter; ++x)
                page.At(at.x + x, at.y + y) =
                    image.At(std::clamp(x, 0, image.Width - 1), std::clamp(y, 0, image.Height - 1));

        const Vec2 size(image.Width, image.Height);
        return Stamp{texture, {Vec2(at) / float(PageSide), size / float(PageSide)}, {raster.Offset, size}};
    }

private:
    struct Shelf {
        int Bottom, Height, Used;
    };

    std::optional<glm::ivec2> Reserve(int width, int height) {
        // Heights round up to multiples of 8 so that similar rasters share a shelf: 13 takes 16.
        const int shelfHeight = (height + 7) / 8 * 8;
        for (Shelf& shelf : shelves)
            if (shelf.Height == shelfHeight && shelf.Used + width <= PageSide)
                return glm::ivec2(std::exchange(shelf.Used, shelf.Used + width), shelf.Bottom);

        // Shelves stack without gaps, so the last one tells where free space begins.
        const int top = shelves.empty() ? 0 : shelves.back().Bottom + shelves.back().Height;
        if (top + shelfHeight > PageSide) return {};
        shelves.push_back({top, shelfHeight, width});
        return glm::ivec2(0, top);
    }

    std::shared_ptr<Texture> texture = std::make_shared<Texture>(Image(PageSide, PageSide, {0, 0, 0, 0}),
                                                                 Texture::Options{.Repeat = false, .Mipmaps = false});
    std::vector<Shelf> shelves;
};

std::vector<Page> pages;
std::unordered_map<std::size_t, Stamp> stamps;

Stamp Place(const Raster& raster) {
    for (Page& page : pages)
        if (auto stamp = page.Place(raster)) return *stamp;

    // Meshes already built keep their old pages alive for as long as they need them.
    if (pages.size() == MostPages) {
        // Pages and stamps go together, for a stamp left behind would point at a page that is no
        // longer filled.
        pages.clear();
        stamps.clear();
    }
    // An empty page must hold the raster, or value() throws. A side of 1020 becomes 1022 with its
    // gutters and 1024 as a shelf, just the page's height.
    return pages.emplace_back().Place(raster).value();
}

} // namespace

const Stamp& Atlas::Find(std::size_t key, const std::function<Raster()>& rasterise) {
    if (const auto known = stamps.find(key); known != stamps.end()) return known->second;
    // Placed before the map is touched, since placing may clear the map.
    Stamp stamp = Place(rasterise());
    return stamps[key] = std::move(stamp);
}

float Atlas::NearestSize(float pixels) {
    constexpr float stepsPerOctave = 32;
    // The step is 1/32 of the power of two below the size, and at least half a pixel: 301 lies
    // above 256, so the step is 8 and the result 304.
    const float step = std::max(0.5f, std::exp2(std::floor(std::log2(std::max(pixels, 1.0f)))) / stepsPerOctave);
    return std::max(1.0f, std::round(pixels / step) * step);
}

} // namespace torvane

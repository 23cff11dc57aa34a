// Bakes the pictures of the world map into assets/kworld/menu/ from the height images: the Mercator world, the two
// polar caps and the atlas of waypoint icons. Run from the project's root: build/mapbaker

#include "engine/core/Assets.h"
#include "engine/core/Image.h"
#include "map/MapPalette.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <vector>

using namespace torvane;

namespace {

constexpr int Columns = 64, Rows = 42, QuadroPixels = 256;
/// World-image pixels to one pixel of the baked world picture.
constexpr int Shrink = 4;
constexpr int Width = Columns * QuadroPixels / Shrink, Height = Rows * QuadroPixels / Shrink;
constexpr int CapPixels = 1024;
/// Degrees from the pole to the edge of a cap picture's inscribed circle.
constexpr float CapDegrees = 16;
const std::filesystem::path Out = "assets/kworld/menu";

/// The height images' channels, shrunk: red averaged, water and city by majority.
struct Channels {
    std::vector<float> red, water, city;
    float Red(int x, int y) const { return red[Index(x, y)]; }
    static std::size_t Index(int x, int y) {
        x = (x % Width + Width) % Width;
        y = std::clamp(y, 0, Height - 1);
        return std::size_t(y) * Width + x;
    }
};

Channels Shrunk() {
    Channels world{std::vector<float>(std::size_t(Width) * Height, 0), std::vector<float>(std::size_t(Width) * Height),
                   std::vector<float>(std::size_t(Width) * Height)};
    const Image sea = Image::Load("kworld/heights/heightdata_0.png");
    constexpr int Side = QuadroPixels / Shrink;
    for (int qy = 0; qy < Rows; ++qy)
        for (int qx = 0; qx < Columns; ++qx) {
            const std::string name = fmt::format("kworld/heights/heightdata_{:02}_{:02}.png", qx, qy);
            const Image quadro = Assets::Exists(name) ? Image::Load(name) : sea;
            for (int y = 0; y < Side; ++y)
                for (int x = 0; x < Side; ++x) {
                    float r = 0, g = 0, b = 0;
                    for (int dy = 0; dy < Shrink; ++dy)
                        for (int dx = 0; dx < Shrink; ++dx) {
                            const Pixel& p = quadro.At(x * Shrink + dx, y * Shrink + dy);
                            r += p.r;
                            g += p.g;
                            b += p.b;
                        }
                    const std::size_t i = Channels::Index(qx * Side + x, qy * Side + y);
                    world.red[i] = r / (Shrink * Shrink);
                    world.water[i] = g / (Shrink * Shrink);
                    world.city[i] = b / (Shrink * Shrink);
                }
        }
    return world;
}

/// At a point of the shrunk picture, with relief. Slopes are taken at the world image's own scale.
Color ColourAt(const Channels& world, int x, int y) {
    const std::size_t i = Channels::Index(x, y);
    const float east = (world.Red(x + 1, y) - world.Red(x - 1, y)) / 2 / Shrink * 2;
    const float north = (world.Red(x, y + 1) - world.Red(x, y - 1)) / 2 / Shrink * 2;
    return MapPalette::Of(world.red[i], world.water[i], world.city[i], east, north);
}

void BakeWorld(const Channels& world) {
    Image picture(Width, Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) picture.At(x, y) = Pixel::From(ColourAt(world, x, y));
    picture.SavePng(Out / "world.png");
}

/// A cap around a pole, drawn as the in-flight map places it: 1/16 of the picture's half-side a degree from the pole,
/// longitude 0 straight down from the north pole and straight up from the south pole.
void BakeCap(const Channels& world, bool north, const std::string& file) {
    Image picture(CapPixels, CapPixels);
    for (int py = 0; py < CapPixels; ++py)
        for (int px = 0; px < CapPixels; ++px) {
            const float u = (px + 0.5f) / CapPixels * 2 - 1, v = (py + 0.5f) / CapPixels * 2 - 1;
            const float degrees = std::hypot(u, v) * CapDegrees;
            const float latitude = north ? 90 - degrees : -90 + degrees;
            const float longitude = glm::degrees(north ? std::atan2(u, -v) : std::atan2(-u, v));
            Color colour = MapPalette::Ice;
            if (std::abs(latitude) < 75.4f) {
                const float phi = glm::radians(latitude);
                const float wx = (longitude + 180) / 360 * Width;
                const float wy = Width * 0.15915494f * std::log((1 + std::sin(phi)) / std::cos(phi)) + Height / 2.0f;
                colour = ColourAt(world, static_cast<int>(wx), static_cast<int>(wy));
            } else {
                // Ice, shaded a little by its distance from the pole.
                colour = MapPalette::Mix(MapPalette::Ice, MapPalette::High, (degrees - 0) / 15 * 0.35f);
            }
            picture.At(px, py) = Pixel::From(colour);
        }
    picture.SavePng(Out / file);
}

/// Draws a shape given by its signed distance, in pixels, into a rectangle of the atlas, with a soft edge.
void Stamp(Image& atlas, Vec2 from, Vec2 to, const std::function<float(Vec2)>& distance, Color colour) {
    const int x0 = static_cast<int>(from.x * atlas.Width), x1 = static_cast<int>(to.x * atlas.Width);
    const int y0 = static_cast<int>(from.y * atlas.Height), y1 = static_cast<int>(to.y * atlas.Height);
    const Vec2 centre{(x0 + x1) / 2.0f, (y0 + y1) / 2.0f};
    const float half = (x1 - x0) / 2.0f;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Vec2 p = (Vec2(x + 0.5f, y + 0.5f) - centre) / half; // -1..1
            const float alpha = std::clamp(0.5f - distance(p) * half, 0.0f, 1.0f);
            Pixel& out = atlas.At(x, y);
            const Pixel in = Pixel::From(colour.WithAlpha(std::max(alpha, out.a / 255.0f)));
            if (alpha > out.a / 255.0f) out = in;
        }
}

float Ring(Vec2 p, float radius, float thickness) {
    return std::abs(glm::length(p) - radius) - thickness;
}

float Polygon(Vec2 p, int sides, float radius, float turn = 0) {
    const float step = 2 * std::numbers::pi_v<float> / sides;
    const float angle = std::atan2(p.y, p.x) - turn;
    const float sector = std::floor(angle / step + 0.5f) * step;
    return glm::length(p) * std::cos(angle - sector) - radius * std::cos(step / 2);
}

float Outline(float inside, float thickness) {
    return std::abs(inside) - thickness;
}

void BakeIcons() {
    Image atlas(256, 256, {255, 255, 255, 0});
    const Color ink = Color::Hex(0xEEF2F6), amber = Color::Hex(0xFFB330), green = Color::Hex(0x5BE889);
    // 1, a fix: a triangle.
    Stamp(
        atlas, {0.75f, 0.125f}, {0.875f, 0.25f},
        [](Vec2 p) { return Outline(Polygon(p, 3, 0.55f, std::numbers::pi_v<float> / 2), 0.09f); }, ink);
    // 2, a waypoint of a route: a four-pointed star.
    Stamp(
        atlas, {0.875f, 0}, {1, 0.125f},
        [](Vec2 p) {
            return std::min(std::abs(p.x) + std::abs(p.y) * 3, std::abs(p.x) * 3 + std::abs(p.y)) / 3 - 0.28f;
        },
        amber);
    // 3: a dot.
    Stamp(
        atlas, {0.875f, 0.125f}, {1, 0.25f}, [](Vec2 p) { return glm::length(p) - 0.35f; }, ink);
    // 4, a VORTAC: a hexagon with its three lobes.
    Stamp(
        atlas, {0, 0}, {0.5f, 0.5f},
        [](Vec2 p) {
            float d = Outline(Polygon(p, 6, 0.42f), 0.035f);
            for (int i = 0; i < 3; ++i) {
                const float a = std::numbers::pi_v<float> / 2 + i * 2 * std::numbers::pi_v<float> / 3;
                d = std::min(d, glm::length(p - 0.62f * Vec2(std::cos(a), std::sin(a))) - 0.14f);
            }
            return std::min(d, glm::length(p) - 0.06f);
        },
        green);
    // 5, a VOR: a hexagon with a centre.
    Stamp(
        atlas, {0, 0.5f}, {0.5f, 1},
        [](Vec2 p) { return std::min(Outline(Polygon(p, 6, 0.5f), 0.035f), glm::length(p) - 0.07f); }, green);
    // 6, an NDB: rings of dots.
    Stamp(
        atlas, {0.75f, 0.25f}, {1, 0.5f},
        [](Vec2 p) {
            float d = glm::length(p) - 0.14f;
            for (const float radius : {0.45f, 0.75f}) {
                const int dots = radius < 0.5f ? 10 : 16;
                const float step = 2 * std::numbers::pi_v<float> / dots, a = std::atan2(p.y, p.x);
                const float nearest = std::floor(a / step + 0.5f) * step;
                d = std::min(d, glm::length(p - radius * Vec2(std::cos(nearest), std::sin(nearest))) - 0.06f);
            }
            return d;
        },
        amber);
    // 7, a TACAN: a hexagon cut by three bars.
    Stamp(
        atlas, {0.5f, 0.25f}, {0.75f, 0.5f},
        [](Vec2 p) { return std::min(Outline(Polygon(p, 6, 0.5f), 0.05f), std::min(Ring(p, 0.18f, 0.05f), 1.0f)); },
        green);
    atlas.SavePng(Out / "icons.png");
}

} // namespace

int main() {
    std::filesystem::create_directories(Out);
    const Channels world = Shrunk();
    BakeWorld(world);
    BakeCap(world, true, "polar_north.png");
    BakeCap(world, false, "polar_south.png");
    BakeIcons();
    fmt::print("Baked the world map's pictures into {}\n", Out.string());
}

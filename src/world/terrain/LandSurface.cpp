/*
 * Shapes a tile from the world's height, water and city samples, then paints it cell by cell.
 * CalculateData must come first: it fills ColorData, which CellAt reads, and sets HasWater, which
 * picks the layers at low quality. Channels ties layer numbers to kinds of ground, so the
 * installed layers and the splat map must be made while it gives the same answer. Airfields are
 * painted afterwards, over a finished splat map.
 */
#include "world/terrain/LandSurface.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "game/quality/QualitySet.h"
#include "world/KW_WorldManager.h"
#include "world/terrain/TileGrid.h"

#include <numeric>

namespace torvane {
namespace {

constexpr float NoiseShareOfHeight = 0.1f;
constexpr float WaterGloss = 0.8f;

/// Metres above the sea.
float SnowLineAt(float latitude) {
    constexpr Vec2 ByLatitude[] = {{0, 4900}, {28, 5100}, {36, 5000}, {43, 2800}, {50, 2300}, {62, 1450}, {75, 500}};
    float height = ByLatitude[0].y;
    // Each step moves on from the height so far, which relies on InverseLerp clamping to 0..1:
    // passed intervals yield their end value and later ones change nothing. Latitude 39.5 reaches
    // 5000 at 36, then goes halfway to 2800, giving 3900. Beyond 75 the line stays at 500, and
    // both hemispheres are alike.
    for (std::size_t i = 1; i < std::size(ByLatitude); ++i)
        height = Lerp(height, ByLatitude[i].y, InverseLerp(ByLatitude[i - 1].x, ByLatitude[i].x, std::abs(latitude)));
    return height;
}

/// The two images hold five shares, and are transposed against the tile.
GroundMix CustomMix(const Image& first, const Image& second, int x, int z) {
    // The modulo repeats an image that is smaller than the tile instead of reading past its edge.
    const auto at = [&](const Image& image) { return image.At(z % image.Width, x % image.Height).ToColor(); };
    const Color land = at(first);
    return {{land.r, land.g, land.b, land.a, at(second).r, 0}};
}

} // namespace

void LandSurface::CalculateData(HeightField& heights) {
    const WorldHeights& world = KW_WorldManager::instance->Heights;
    const TileGrid& grid = Grid();
    HasWater = false;
    for (int row = 0; row < Tiles::Vertices; ++row) {
        for (int column = 0; column < Tiles::Vertices; ++column) {
            const Vec2 pixel = (Vec2(Tile()) + Vec2(column, row) / float(Tiles::Cells)) * float(Tiles::Pixels);
            const GroundSample sample = ColorData.At(column, row) = world.Sample(pixel);
            // Water gets no noise and so stays level, and towns get less the denser they are. With
            // City 0.5 and noise 0.4 the height grows by 0.4 * 0.05, or 2 percent.
            const float roughness = sample.Water > 0 ? 0 : NoiseShareOfHeight * (1 - sample.City);
            heights.At(column, row) = Clamp01(sample.Height * (1 + grid.Noise.At(column, row) * roughness));
            HasWater |= sample.Water > 0;
        }
    }
}

std::span<const GroundKind> LandSurface::Channels() const {
    using Kind = GroundKind;
    // Ground must stay first in each set, because Write puts the shares without a layer of their
    // own on layer 0.
    static constexpr Kind All[] = {Kind::Ground, Kind::Forest, Kind::Peak, Kind::City, Kind::Water, Kind::Airport};
    static constexpr Kind Dry[] = {Kind::Ground, Kind::Forest, Kind::Peak, Kind::City};
    static constexpr Kind Wet[] = {Kind::Ground, Kind::Water, Kind::Peak, Kind::City};
    if (QualitySet::GlobalLevel > 1) return All;
    return HasWater ? Wet : Dry;
}

void LandSurface::InstallLayers() {
    const bool shines = QualitySet::OceanLevelSD != QualitySet::QualityLevel::LOW;
    std::vector<TerrainLayer> layers;
    for (const GroundKind kind : Channels()) {
        layers.push_back(LayerOf(GroundTextures::Of(kind, KW_WorldManager::instance->CurrentTextureSet()),
                                 GroundTextures::RepeatOf(kind)));
        if (kind == GroundKind::Water && shines) layers.back().Gloss = WaterGloss;
    }
    Ground().Layers = std::move(layers);
    // The snow line follows the map centre's latitude, not the tile's, so tiles loaded under one
    // centre agree.
    Ground().SnowLine = WorldHeights::SeaLevel + SnowLineAt(KW_WorldManager::instance->MapCenterLatitude);
}

void LandSurface::ElaborateTerrainSplats() {
    const auto asset = [this](int number) { return fmt::format("kworld/heights_hd/{}.png", terrainName(number)); };
    if (!Assets::Exists(asset(1)) || !Assets::Exists(asset(2)))
        return Paint([this](int x, int z) { return GroundMix::Of(CellAt(x, z)); });

    Log::Info("Custom Splat:{}", terrainName(1));
    // At low quality this switches Channels to the wet set, so the layers must be installed again
    // before Paint writes in that order.
    HasWater = true;
    InstallLayers();
    const Image first = Image::Load(asset(1)), second = Image::Load(asset(2));
    Paint([&](int x, int z) { return CustomMix(first, second, x, z); });
}

void LandSurface::ElaborateTerrainAirportSplats(std::span<const glm::ivec2> cells,
                                                std::span<const NearAirfield> around) {
    // A splat map with another layer count was not painted for the present channels, as after a
    // change of quality, and writing to it would mix up the layers.
    if (cells.empty() || Ground().Splats().LayerCount != std::ssize(Channels())) return;
    SplatMap splats = Ground().Splats();
    // Levelled ground is wholly built up and lies at the airfield's level, give or take the blending of heights.
    constexpr float BuiltUp = 0.99f, LevelTolerance = 5; ///< Share of town, metres.
    // Both conditions must hold: at a level of 120, a fully built-up cell at 123 loses its town,
    // while one at 126 keeps it.
    for (const NearAirfield& near : around)
        if (GroundCell ground = CellAt(near.Cell.x, near.Cell.y);
            ground.City >= BuiltUp && std::abs(ground.Height - near.Level) < LevelTolerance) {
            ground.City = 0;
            Write(splats, near.Cell, GroundMix::Of(ground));
        }
    // Written last, so a cell that is near one airfield but on another ends up as airfield.
    for (const glm::ivec2 cell : cells) Write(splats, cell, GroundMix::Only(GroundKind::Airport));
    Ground().SetSplats(std::move(splats));
}

void LandSurface::Paint(const std::function<GroundMix(int x, int z)>& mixAt) {
    SplatMap splats(Tiles::Cells, int(Channels().size()));
    for (int z = 0; z < Tiles::Cells; ++z)
        for (int x = 0; x < Tiles::Cells; ++x) Write(splats, {x, z}, mixAt(x, z));
    Ground().SetSplats(std::move(splats));
}

void LandSurface::Write(SplatMap& splats, glm::ivec2 cell, const GroundMix& mix) const {
    GroundMix rest = mix;
    const auto channels = Channels();
    // Each layer takes its share out of the rest, and layer 0 gets what remains, so the total is
    // kept. On the dry set, ground 0.5, forest 0.2 and water 0.3 become forest 0.2 and ground 0.8.
    for (int layer = 1; layer < splats.LayerCount; ++layer)
        splats.At(cell.x, cell.y, layer) = std::exchange(rest[channels[layer]], 0);
    splats.At(cell.x, cell.y, 0) = std::reduce(rest.Shares.begin(), rest.Shares.end());
}

GroundCell LandSurface::CellAt(int x, int z) const {
    const HeightField& heights = *Ground().Heights;
    // Height and slope are taken at the cell's middle, water and city from the vertex at its
    // lowest column and row.
    const Vec2 middle = (Vec2(x, z) + 0.5f) / float(Tiles::Cells) * Horizontal(heights.Size);
    return {.Height = heights.HeightAt(middle) - WorldHeights::SeaLevel,
            .Slope = AngleBetween(heights.NormalAt(middle), AxisY),
            .Water = ColorData.At(x, z).Water,
            .City = ColorData.At(x, z).City,
            // Transposed, so that the shore's raggedness does not follow the hills' own.
            .Noise = Grid().Noise.At(z, x)};
}

std::string LandSurface::terrainName(int splatNumber) const {
    // Images are named by the tile's first pixel, not by its tile number.
    return fmt::format("terraindata_{}_{}_sp{}", Tile().x * Tiles::Pixels, Tile().y * Tiles::Pixels, splatNumber);
}

} // namespace torvane

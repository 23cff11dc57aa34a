/*
 * Loads a scenario's terrain and sets it up in a scene. The constructor fetches the field of
 * heights, and the collider, the drawn terrain, the shallows, the trees and At all work from that
 * one field. Prepare does the costly part of the drawing work ahead of Build, and both leave the
 * drawing out where there are no graphics.
 */
#include "content/scenery/Land.h"

#include "content/environment/Environment.h"
#include "content/scenery/GroundPictures.h"
#include "content/scenery/LandMaps.h"
#include "engine/core/Assets.h"
#include "engine/core/Noise.h"
#include "engine/core/Parallel.h"
#include "engine/physics/Collider.h"
#include "engine/render/Graphics.h"
#include "engine/render/Terrain.h"
#include "engine/scene/SceneObject.h"
#include "game/quality/QualitySet.h"
#include "game/scene/Layers.h"

#include <fmt/format.h>

#include <mutex>

namespace torvane {

namespace {

/// Decodes the strips of heights side by side, and writes them into one field.
std::shared_ptr<HeightField> DecodeHeights(const std::string& folder, float size) {
    std::vector<std::string> assets;
    // Strips are numbered from 0 and the first missing number ends the list, so files 0, 1 and 3
    // would give two strips.
    for (std::string asset; Assets::Exists(asset = fmt::format("{}{}.png", folder, assets.size()));)
        assets.push_back(asset);
    std::vector<GreyImage> strips(assets.size());
    // The list has its full size beforehand and each index writes only its own strip, so the bands
    // need no lock.
    const auto decode = [&](int first, int last) {
        for (int index = first; index < last; ++index) strips[index] = GreyImage::Load(assets[index]);
    };
    ForEachBand(int(assets.size()), decode, 1);

    const int resolution = strips.empty() ? 0 : strips.front().Width;
    std::vector<int> firstRows;
    for (int rows = 0; const GreyImage& strip : strips) {
        if (strip.Width != resolution) throw AssetError(folder + ": the strips of heights differ in width");
        // Stores the row at which this strip starts, then moves on by its height: strips of 512,
        // 512 and 1 rows start at 0, 512 and 1024.
        firstRows.push_back(std::exchange(rows, rows + strip.Height));
    }
    // An empty folder has resolution 0 and fails here, before back() is called on an empty list.
    // Otherwise the rows of all strips must add up to the width.
    if (resolution == 0 || firstRows.back() + strips.back().Height != resolution)
        throw AssetError(folder + ": the strips of heights make no square");

    // Samples are kept as a share of Range above Floor: with a floor of -100 and a range of 1000,
    // a height of 150 is stored as 0.25.
    auto field = std::make_shared<HeightField>(resolution, Vec3(size, LandMaps::Range, size));
    const auto convert = [&](int first, int last) {
        for (int index = first; index < last; ++index)
            for (int row = 0; row < strips[index].Height; ++row)
                for (int x = 0; x < resolution; ++x)
                    field->At(x, firstRows[index] + row) =
                        (LandMaps::ToHeight(strips[index].At(x, row)) - LandMaps::Floor) / LandMaps::Range;
    };
    ForEachBand(int(strips.size()), convert, 1);
    return field;
}

/// The last field is kept, so that a restart does not decode it again, nor a load after its scene's preparation.
std::shared_ptr<HeightField> LoadHeights(const std::string& folder, float size) {
    // Held while decoding too, so a second caller waits and then takes the finished field.
    static std::mutex guard;
    const std::scoped_lock lock(guard);
    static std::string keptFolder;
    static std::shared_ptr<HeightField> kept;
    if (folder == keptFolder) return kept;
    // The folder alone is the key, so its size must not vary between calls. If decoding throws,
    // the field kept before stays with its own folder.
    kept = DecodeHeights(folder, size);
    keptFolder = folder;
    return kept;
}

SplatMap LoadCover(const std::string& asset, int layerCount) {
    const Image picture = Image::Load(asset);
    SplatMap cover(picture.Width, layerCount);
    for (int z = 0; z < picture.Height; ++z) {
        for (int x = 0; x < picture.Width; ++x) {
            const Vec4 weights = picture.At(x, z).ToColor().Rgba();
            float left = 1;
            for (int layer = 1; layer < layerCount; ++layer) left -= cover.At(x, z, layer) = weights[layer - 1];
            cover.At(x, z, 0) = std::max(left, 0.0f);
        }
    }
    return cover;
}

} // namespace

// Members are initialised in the order of their declaration, and each here reads earlier ones, so
// `folder` must be declared before `data`, and both before `corner` and `heights`.
Land::Land(std::string_view scenario)
    : folder(fmt::format("scenery/{}/", scenario)), data(Data::Load(folder + "land.yaml")),
      corner(data["Corner"][0].As<float>(), LandMaps::Floor, data["Corner"][1].As<float>()),
      heights(LoadHeights(folder + "heights/", data["Size"].As<float>())) {}

Vec3 Land::At(Vec2 place) const {
    // The field starts at its own corner, so the place is shifted into it, and the floor is added
    // back to the height.
    return {place.x, corner.y + heights->HeightAt(place - Horizontal(corner)), place.y};
}

void Land::Build(SceneObject& scene, KalvexWater& sea) const {
    SceneObject& ground = scene.AddChild("Terrain", corner);
    ground.Layer = Layers::Ground;
    ground.Add<Collider>(TerrainShape{heights});
    // The collider is already in place, so the ground is solid even where nothing is drawn.
    if (!Graphics::IsAvailable()) return;

    Terrain* terrain = &ground.Add<Terrain>(heights);
    terrain->HiddenBelow = -2;
    // At Low detail, coarser far away: each triangle of distant cliffs costs the rasteriser far more than its pixels.
    terrain->PixelError = QualitySet::GlobalLevel > 1 ? 4 : 6;
    for (const Data& layer : data["Layers"].Items()) terrain->Layers.push_back(PaintGroundLayer(layer));
    // Needs the full list of layers for its count, and must come before the trees, which are
    // placed from these splats.
    terrain->SetSplats(LoadCover(folder + "cover.png", int(terrain->Layers.size())));
    PaintShallows(sea, {&terrain, 1});
    BuildWoods(scene, TreePlaces(terrain->Splats()));
}

void Land::Prepare() const {
    if (!Graphics::IsAvailable()) return;
    // PictureOf keeps what it paints, so Build later gets the very pictures sent from here.
    for (const Data& layer : data["Layers"].Items()) Graphics::SendAhead(PaintGroundLayer(layer).Picture);
    Graphics::SendAhead(ShallowsMap({{heights, corner}}));
    Graphics::SendAhead(Terrain::Prepare(heights));
}

std::vector<Vec3> Land::TreePlaces(const SplatMap& cover) const {
    const int layer = data["Trees"]["Layer"].As<int>();
    // Samples lie on both edges, so there is one cell fewer than samples: 10240 m with 1025
    // samples makes cells of 10 m.
    const float cell = heights->Size.x / float(cover.Resolution - 1);
    // The square is the cell's area in hectares: a 10 m cell is 0.01 ha, so 60 trees per hectare
    // give a chance of 0.6. A cell gets one tree at most, however high the chance.
    const float chance = data["Trees"]["PerHectare"].As<float>() * Square(cell / 100);
    std::vector<Vec3> places;
    for (int z = 0; z < cover.Resolution; ++z) {
        for (int x = 0; x < cover.Resolution; ++x) {
            // The draw depends only on the cell, so the same trees stand in the same places after
            // each load.
            if (cover.At(x, z, layer) < 0.5f || Noise::Hash(x, z) > chance) continue;
            const Vec2 scatter = Vec2(Noise::Hash(x, z, 1), Noise::Hash(x, z, 2)) - 0.5f;
            places.push_back(At(Horizontal(corner) + (Vec2(x, z) + scatter) * cell));
        }
    }
    return places;
}

} // namespace torvane

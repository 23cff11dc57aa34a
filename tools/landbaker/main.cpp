#include "Cover.h"
#include "Landforms.h"
#include "content/scenery/LandMaps.h"
#include "engine/core/Assets.h"

#include <fmt/format.h>

using namespace torvane;

namespace {

Ground Shape(const Data& land, const Data& places) {
    using namespace Landforms;
    Ground ground(land["Corner"].As<Vec2>(), land["Size"].As<float>(), land["Resolution"].As<int>());
    ground.Everywhere([](Vec2, Ground::Sample& sample) { sample.Height = SeaBed; });
    for (const Data& island : land["Islands"].Items()) RaiseIsland(ground, island);
    for (const auto& [name, valley] : land["Valleys"].Entries()) CutValley(ground, valley);
    Erode(ground, land["Rain"].As<float>());
    Terrace(ground, land["Terraces"].AsList<Vec2>());
    if (const Data volcano = land["Volcano"]) RaiseVolcano(ground, volcano);
    for (const auto& [name, place] : places.Entries())
        if (place["Level"]) Level(ground, place);
    return ground;
}

Image PictureOfHeights(const Ground& ground) {
    Image picture(ground.Resolution, ground.Resolution);
    for (int z = 0; z < picture.Height; ++z)
        for (int x = 0; x < picture.Width; ++x) picture.At(x, z) = LandMaps::FromHeight(ground.At(x, z).Height);
    return picture;
}

void Bake(std::string_view scenario) {
    const std::string folder = fmt::format("scenery/{}/", scenario);
    const Data land = Data::Load(folder + "land.yaml");
    const Ground ground = Shape(land, Data::Load(folder + "places.yaml")["Places"]);
    const std::filesystem::path output = Assets::PathOf(folder + "land.yaml").parent_path();
    PictureOfHeights(ground).SavePng(output / "heights.png");
    PaintCover(ground, land["Layers"]).SavePng(output / "cover.png");
}

} // namespace

int main(int argc, char** argv) try {
    if (argc < 2) throw std::runtime_error("usage: landbaker SCENARIO... (folders of assets/scenery)");
    for (int i = 1; i < argc; ++i) Bake(argv[i]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}

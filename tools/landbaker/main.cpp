/*
 * Turns scenario folders into height images and a cover picture. For every name on the command
 * line, Bake loads the land and its places, has Shape build one Ground in memory, and writes the
 * results beside the source description. Heights and cover come from the same finished ground, so
 * the two agree.
 */
#include "Cover.h"
#include "Landforms.h"
#include "content/scenery/LandMaps.h"
#include "engine/core/Assets.h"

#include <fmt/format.h>
#include <png.h>

using namespace torvane;

namespace {

// The order matters, since every step reworks the heights left by those before it. Terraces follow
// the rain, so erosion does not wear their edges; the volcano comes after both and keeps its own
// slopes; places are levelled last, so nothing disturbs their flat ground.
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

/// Writes rows `first` to `last` (exclusive, counted from the bottom) as a grey 16-bit PNG.
void SaveHeightStrip(const Ground& ground, int first, int last, const std::filesystem::path& file) {
    std::vector<png_uint_16> steps;
    steps.reserve(std::size_t(ground.Resolution) * (last - first));
    for (int z = first; z < last; ++z)
        for (int x = 0; x < ground.Resolution; ++x) steps.push_back(LandMaps::StepsOf(ground.At(x, z).Height));
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = png_uint_32(ground.Resolution),
                     .height = png_uint_32(last - first),
                     .format = PNG_FORMAT_LINEAR_Y};
    // A negative stride gives the rows from the bottom one up.
    if (!png_image_write_to_file(&header, file.c_str(), 0, steps.data(), -ground.Resolution, nullptr))
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), header.message));
}

void SaveHeights(const Ground& ground, const std::filesystem::path& folder) {
    // Clears the old strips, so that none from an earlier bake stays among the new ones.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Rounds up, so the last strip may be shorter: 10 rows in 4 strips become rows 0-2, 3-5, 6-8
    // and 9. With 9 rows the loop below ends after 3 files.
    const int rows = (ground.Resolution + LandMaps::HeightStrips - 1) / LandMaps::HeightStrips;
    for (int strip = 0; strip * rows < ground.Resolution; ++strip)
        SaveHeightStrip(ground, strip * rows, std::min((strip + 1) * rows, ground.Resolution),
                        folder / fmt::format("{}.png", strip));
}

void Bake(std::string_view scenario) {
    const std::string folder = fmt::format("scenery/{}/", scenario);
    const Data land = Data::Load(folder + "land.yaml");
    const Ground ground = Shape(land, Data::Load(folder + "places.yaml")["Places"]);
    const std::filesystem::path output = Assets::PathOf(folder + "land.yaml").parent_path();
    SaveHeights(ground, output / "heights");
    PaintCover(ground, land["Layers"]).SavePng(output / "cover.png");
}

} // namespace

int main(int argc, char** argv) try {
    if (argc < 2) throw std::runtime_error("usage: landbaker SCENARIO... (folders of assets/scenery)");
    // The first scenario that throws ends the run; those baked before it keep their files.
    for (int i = 1; i < argc; ++i) Bake(argv[i]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}

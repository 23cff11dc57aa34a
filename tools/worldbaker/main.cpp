// Bakes the real world under assets/kworld/. Run it from the project's root; docs/world.md says how.

#include "AirportPlanner.h"
#include "AirportSource.h"
#include "GroundTextures.h"
#include "Levelling.h"
#include "Rivers.h"
#include "Settings.h"
#include "Tables.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace torvane::baker {
namespace {

/// How far the land under the airports stands from their published elevations, before it is levelled to them.
void ReportAirportHeights(const Relief& relief, const std::vector<Airport>& airports) {
    std::vector<double> errors;
    for (const Airport& airport : airports) {
        const uint8_t level = relief[glm::floor(ToPixel(airport.Reference))].Level;
        // Level 40 stands for 40 * 9809.596 / 255 - 1130, about 409 m. One level spans some 38 m,
        // so small errors are within the grid's own coarseness.
        const double metres = level * Ground::HeightRange / 255 - Ground::SeaLevel;
        // Airports with an elevation of 0 are not counted, so the number printed can be less than
        // the number baked.
        if (airport.Elevation != 0) errors.push_back(std::abs(metres - airport.Elevation));
    }
    if (errors.empty()) return;
    const std::size_t middle = errors.size() / 2;
    // Only the middle element needs its sorted place. Of an even count this takes the upper of the
    // two middle errors: the third smallest of four.
    std::ranges::nth_element(errors, errors.begin() + std::ptrdiff_t(middle));
    fmt::print("land under {} airports: median error {:.0f} m\n", errors.size(), errors[middle]);
}

// Heights, tables and layouts depend on one another through the levelled ground, so they are only baked together.
void BakeWorld(const Sources& sources, const Path& output) {
    const std::vector<City> cities = ReadCities(sources);
    std::vector<Airport> airports = ReadAirports(sources, cities);
    LayOutAirports(airports);
    // The airport table numbers its rows by position, so this order fixes the numbers.
    std::ranges::sort(airports, {}, &Airport::Ident);

    Relief relief = ShapeRelief(sources);
    const RiverPixels rivers = PaintRivers(relief, sources.Rivers());
    PaintCities(relief, cities);
    // Has to run before the levelling, which would hide the errors that it measures.
    ReportAirportHeights(relief, airports);
    LevelAirports(relief, airports, rivers);

    // Writing starts once the relief is final, so the images and the settings see the same
    // levelled ground.
    WriteHeightImages(relief, output / "heights");
    WriteSettingsImage(sources, relief, airports, output / "settings.png");
    WriteCityTable(cities, output / "data/cities.txt");
    WriteAirportTable(airports, output / "data/airports.txt");
    WriteLayouts(airports, output / "data/layouts.txt");
    WriteWeatherReports(sources, airports, output / "data/airportmetars.txt");
    WriteWaypoints(sources, output / "waypoints");
    // copy_file makes no folders, so the data folder must exist by now.
    copy_file(sources.Landmarks(), output / "data/buildings.txt", std::filesystem::copy_options::overwrite_existing);
    fmt::print("{} airports and {} cities\n", airports.size(), cities.size());
}

} // namespace
} // namespace torvane::baker

int main(int argc, char** argv) try {
    using namespace torvane::baker;
    // The options and callbacks below refer to these two variables, so they must outlive the
    // parse.
    Sources sources;
    Path output = "assets/kworld";

    CLI::App app("Bakes the real world's data and ground textures.");
    app.require_subcommand(1);
    // This belongs to the program and not to a subcommand, so it goes before the subcommand's
    // name.
    app.add_option("--output", output, "Where the result goes")->capture_default_str();
    app.add_subcommand("world", "Heights, tables and airport layouts")
        ->callback([&] { BakeWorld(sources, output); })
        ->add_option("sources", sources.Downloads, "The folder that fetch-sources.sh filled")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_subcommand("textures", "Ground textures and noise images")->callback([&] {
        WriteGroundTextures(output / "textures");
        WriteNoiseImages(output / "scene");
    });
    // The chosen subcommand's callback runs inside the parse, so the whole bake happens here.
    // Wrong arguments return from this line with the parser's own code, while other exceptions
    // from the bake reach the handler below and give 1.
    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "worldbaker: {}\n", error.what());
    return 1;
}

/*
 * Reads the city table of a shape file set and spreads the cities over the ground. `ReadCities`
 * supplies the sorted list that `PaintCities` and `WriteCityTable` take. Painting changes `Relief`
 * in place and skips water, so the water has to be marked there beforehand.
 */
#include "Cities.h"

#include "Dice.h"
#include "Progress.h"

#include <shapefil.h>

#include <memory>

namespace torvane::baker {
namespace {

/// Metres from the centre to the last suburb: about 2.5 km for 20,000 people and 30 km for 10 million.
double Radius(const City& city) {
    return 48 * std::pow(city.Population, 0.4);
}

// Outskirts get their ragged rim from dice seeded by the pixel, so a repeated run paints the same
// rim.
void Paint(Relief& relief, const City& city) {
    const Point centre = ToPixel(city.Centre);
    const double radius = Radius(city) / MetresPerPixel(city.Centre.Latitude);
    // The rim is stretched by at most 1.25, so 1.3 radii and one pixel more take in all that can
    // be shaded.
    const int reach = int(radius * 1.3) + 1;
    for (int y = int(centre.y) - reach; y <= int(centre.y) + reach; ++y) {
        for (int x = int(centre.x) - reach; x <= int(centre.x) + reach; ++x) {
            Ground& ground = relief(x, y);
            if (ground.Water) continue;
            const double ragged = Dice({x, y}, 0).Between(0.75, 1.25);
            const double outwards = glm::distance(Point(x, y) + 0.5, centre) / (radius * ragged);
            // Sixteen shades are as good as 256 to the eye, and compress far better.
            const int shade = int(std::lround(15 * (1 - glm::smoothstep(0.45, 1.0, outwards))));
            // The top shade gives 15 * 17 = 255. Taking the larger value keeps the suburbs of one
            // city from dimming the centre of another.
            ground.City = std::max(ground.City, uint8_t(shade * 17));
        }
    }
}

} // namespace

std::vector<City> ReadCities(const Sources& sources) {
    const std::unique_ptr<DBFInfo, void (*)(DBFHandle)> owner(DBFOpen(sources.Cities().c_str(), "rb"), DBFClose);
    DBFHandle table = owner.get();
    if (!table) throw std::runtime_error("cannot read " + sources.Cities().string());

    std::vector<City> cities;
    for (int row = 0; row < DBFGetRecordCount(table); ++row) {
        const auto number = [&](const char* field) {
            return DBFReadDoubleAttribute(table, row, DBFGetFieldIndex(table, field));
        };
        const City city = {TableField(DBFReadStringAttribute(table, row, DBFGetFieldIndex(table, "nameascii"))),
                           {number("latitude"), number("longitude")},
                           int(number("pop_max"))};
        // Rows without a positive population, or beyond the latitude limit on either side of the
        // equator, are dropped.
        if (city.Population > 0 && std::abs(city.Centre.Latitude) <= HighestLatitude) cities.push_back(city);
    }
    // Cities of equal population keep the order of their rows, which keeps the numbers in the
    // written table steady.
    std::ranges::stable_sort(cities, std::greater(), &City::Population);
    return cities;
}

void PaintCities(Relief& relief, const std::vector<City>& cities) {
    Progress progress("Painting cities", cities.size());
    for (const City& city : cities) {
        Paint(relief, city);
        progress.Step();
    }
}

void WriteCityTable(const std::vector<City>& cities, const Path& file) {
    std::string table;
    int number = 0;
    for (const City& city : cities) {
        table += fmt::format("{};{};{:.4f};{:.4f};{}\n", ++number, city.Name, city.Centre.Latitude,
                             city.Centre.Longitude, city.Population);
    }
    WriteText(file, table);
}

} // namespace torvane::baker

/*
 * Boils the relief, a satellite picture and the airports down to one pixel a quadro. Survey lets
 * sampled land pixels vote for a texture set, each judged by its colour and place, and leaves a
 * quadro without land empty. A second pass fills the empty ones from their neighbours and picks
 * the region, by the nearest airport on land and by coordinates at sea.
 */
#include "Settings.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <optional>

namespace torvane::baker {
namespace {

// The values go into the image's red channel as they stand, so a new order changes what the image
// says. TextureSets only counts the others and must stay last.
enum TextureSet : uint8_t { Oriental, Desert, Tundra, Forest, Farmland, TextureSets };
enum Area : uint8_t { Arctic, Pacific, Antarctica, Atlantic, Indian, America, Europe, Asia, Australia, Africa };

constexpr int SampleSpacing = 4; ///< Pixels.

// The first test that holds decides. Colour (120, 90, 60) at 25 north, 10 east is bare, as 120
// exceeds 1.25 times 90, and gives Desert; at 80 east the monsoon belt rules that out and it ends
// as Oriental.
TextureSet Judge(glm::vec3 colour, Place place) {
    const float brightness = (colour.r + colour.g + colour.b) / 3;
    const bool snowy = brightness > 130 && colour.b > 0.92f * colour.r;
    if (std::abs(place.Latitude) > 66 || (snowy && std::abs(place.Latitude) > 50)) return Tundra;
    const bool monsoon = place.Longitude > 73 && place.Latitude > -11 && place.Latitude < 28;
    const bool bare = colour.r > 1.25f * colour.g || (colour.r > colour.g && brightness > 88);
    if (bare && !snowy && !monsoon && std::abs(place.Latitude) < 52) return Desert;
    const bool taiga = place.Latitude > 50 && std::abs(place.Longitude) > 55;
    const bool jungle = std::abs(place.Latitude) < 12 && brightness < 50;
    if (place.Latitude > 57 || taiga || jungle) return Forest;
    return monsoon || (place.Longitude > 73 && place.Latitude > 0 && place.Latitude < 44) ? Oriental : Farmland;
}

/// The set that suits most of a quadro's land; none at sea.
std::optional<TextureSet> Survey(const Relief& relief, const Raster<Rgb>& picture, glm::ivec2 quadro) {
    std::array<int, TextureSets> votes{};
    for (int y = 0; y < QuadroSize; y += SampleSpacing) {
        for (int x = 0; x < QuadroSize; x += SampleSpacing) {
            const glm::ivec2 pixel = quadro * QuadroSize + glm::ivec2(x, y);
            if (relief[pixel].Water) continue;
            const Place place = ToPlace(pixel);
            // The picture is read as a plain grid of degrees with north on top: 90 east falls at
            // 270/360, three quarters of its width.
            ++votes[Judge(picture(int((place.Longitude + 180) / 360 * picture.Width()),
                                  int((90 - place.Latitude) / 180 * picture.Height())),
                          place)];
        }
    }
    // On equal votes the set that comes first in the enum wins.
    auto* const most = std::ranges::max_element(votes);
    return *most > 0 ? std::optional(TextureSet(most - votes.begin())) : std::nullopt;
}

/// At sea the set still dresses the coasts in sight, so it is that of the nearest land.
TextureSet NearestSet(const Raster<std::optional<TextureSet>>& sets, glm::ivec2 quadro) {
    // Reach 0 tries the quadro itself, so land keeps its own set. Further out the search follows
    // the row, the column and the diagonals, and it ends only on finding a set, so there must be
    // one to find.
    for (int reach = 0;; ++reach)
        for (const int dy : {0, -reach, reach})
            for (const int dx : {0, -reach, reach})
                if (const auto set = sets(quadro.x + dx, quadro.y + dy)) return *set;
}

Area OceanAt(Place place) {
    const auto [latitude, longitude] = place;
    if (latitude > 66) return Arctic;
    if (longitude >= 20 && longitude < (latitude < -20 ? 147 : 110) && latitude < 30) return Indian;
    // The line between the oceans moves with latitude: at 10 north it is 84 west, so 80 west is
    // Atlantic and 90 west Pacific.
    const double americas = latitude > 17 ? -100 : latitude > 8 ? -84 : -68;
    return longitude > americas && longitude < 45 ? Atlantic : Pacific;
}

// Needs at least one airport. A continent name that the table lacks falls back to the ocean rules.
Area ContinentAt(Place place, const std::vector<Airport>& airports) {
    static const std::map<std::string, Area> areas = {
        {"Africa", Africa},         {"Asia", Asia},         {"Europe", Europe},        {"Antarctica", America},
        {"North America", America}, {"Oceania", Australia}, {"South America", America}};
    const Airport& nearest = *std::ranges::min_element(
        airports, {}, [&](const Airport& airport) { return glm::length(MetresFrom(place, airport.Reference)); });
    const auto found = areas.find(nearest.Continent);
    if (found == areas.end()) return OceanAt(place);
    // Continents go by country, and Russia reaches far beyond the Urals.
    return found->second == Europe && std::abs(place.Longitude) > 60 ? Asia : found->second;
}

} // namespace

void WriteSettingsImage(const Sources& sources, const Relief& relief, const std::vector<Airport>& airports,
                        const Path& file) {
    const Raster<Rgb> picture = ReadImage(sources.SatellitePicture());
    Raster<std::optional<TextureSet>> sets(QuadroColumns, QuadroRows);
    // All sets must be known before the image is made, since NearestSet looks both ahead and
    // behind.
    for (int row = 0; row < QuadroRows; ++row)
        for (int column = 0; column < QuadroColumns; ++column)
            sets(column, row) = Survey(relief, picture, {column, row});

    Raster<Rgb> image(QuadroColumns, QuadroRows);
    for (int row = 0; row < QuadroRows; ++row) {
        for (int column = 0; column < QuadroColumns; ++column) {
            const Place centre = ToPlace((Point(column, row) + 0.5) * double(QuadroSize));
            // Latitude is tested first, so south of 60 south land and sea alike are Antarctica.
            const Area area = centre.Latitude < -60 ? Antarctica
                              : sets(column, row)   ? ContinentAt(centre, airports)
                                                    : OceanAt(centre);
            // Quadro row 0 is the southernmost, but the image's top line is the north, so rows are
            // flipped.
            image(column, QuadroRows - 1 - row) = {NearestSet(sets, {column, row}), area, 0};
        }
    }
    WritePng(file, image);
}

} // namespace torvane::baker

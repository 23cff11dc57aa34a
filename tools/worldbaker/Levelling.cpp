#include "Levelling.h"

#include "Progress.h"

#include <map>
#include <numeric>
#include <set>

namespace torvane::baker {
namespace {

constexpr double Margin = 2;           ///< Pixels of level ground around a base.
constexpr int EmbankmentWidth = 2;     ///< Pixels over which the land around eases to that level.
constexpr double TileSize = 16;        ///< Pixels.
constexpr double OutlineSpacing = 100; ///< Metres between the points at which a base is sampled.

using Pixel = std::pair<int, int>;
using Footprint = std::set<Pixel>;

Pixel Wrapped(int x, int y) {
    return {(x + GridWidth) % GridWidth, y};
}

/// Points all over the base, in pixels from the reference point.
Line SampleBase(const Airport& airport) {
    const Line& outline = airport.Layout.Base;
    const Point middle = airport.Runways.front().Centre;
    Line samples;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point from = outline[i], to = outline[(i + 1) % outline.size()];
        const int steps = 1 + int(glm::distance(from, to) / OutlineSpacing);
        for (int step = 0; step < steps; ++step) {
            const Point edge = glm::mix(from, to, double(step) / steps);
            for (const Point sample : {edge, (edge + middle) / 2.0})
                samples.push_back(sample / MetresPerPixel(airport.Reference.Latitude));
        }
    }
    return samples;
}

void AddMargin(Footprint& footprint, Point at) {
    for (int y = int(at.y - Margin); y <= int(at.y + Margin); ++y)
        for (int x = int(std::floor(at.x - Margin)); x <= int(at.x + Margin); ++x)
            if (glm::distance(Point(x, y) + 0.5, at) <= Margin) footprint.insert(Wrapped(x, y));
}

/// The four pixels that the terrain blends to find the height at a point.
void AddBlended(Footprint& footprint, Point at) {
    const glm::ivec2 first = glm::floor(at - 0.5);
    for (const int dy : {0, 1})
        for (const int dx : {0, 1}) footprint.insert(Wrapped(first.x + dx, first.y + dy));
}

// The game sizes its tiles for the latitude at which it last loaded the world, but places an airport in true metres
// from its tile's centre. The base thus slides over the pixels by a share of its distance from that centre.
Footprint FootprintOf(const Airport& airport) {
    const Point reference = ToPixel(airport.Reference);
    const double slide = 0.02 + 0.16 * std::abs(std::sin(glm::radians(airport.Reference.Latitude)));
    Footprint footprint;
    for (const Point sample : SampleBase(airport)) {
        AddMargin(footprint, reference + sample);
        // An airport on the very edge of a tile may fall to either side of it.
        for (const Point doubt : {Point(-0.02), Point(0.02)}) {
            const Point tileCentre = (glm::floor((reference + doubt) / TileSize) + 0.5) * TileSize;
            for (const double scale : {1 - slide, 1 + slide})
                AddBlended(footprint, tileCentre + (reference + sample - tileCentre) * scale);
        }
    }
    return footprint;
}

/// For each airport, the number of the first one that it is joined to by a chain of overlapping footprints.
std::vector<size_t> FindGroups(const std::vector<Footprint>& footprints) {
    std::vector<size_t> groups(footprints.size());
    std::iota(groups.begin(), groups.end(), 0);
    std::map<Pixel, size_t> owners;
    for (size_t airport = 0; airport < footprints.size(); ++airport) {
        for (const Pixel& pixel : footprints[airport]) {
            const size_t owner = owners.try_emplace(pixel, airport).first->second;
            const auto [first, second] = std::minmax({groups[owner], groups[airport]});
            if (first != second) std::ranges::replace(groups, second, first);
        }
    }
    return groups;
}

uint8_t OwnLevel(const Relief& relief, const Airport& airport) {
    if (airport.Elevation != 0) return Ground::LandLevel(airport.Elevation);
    return std::max(Ground::LowestLand, relief[ToPixel(airport.Reference)].Level);
}

void Embank(Relief& relief, const Footprint& footprint, uint8_t level) {
    std::map<Pixel, double> distances;
    for (const auto& [x, y] : footprint) {
        for (int dy = -EmbankmentWidth; dy <= EmbankmentWidth; ++dy) {
            for (int dx = -EmbankmentWidth; dx <= EmbankmentWidth; ++dx) {
                double& nearest = distances.try_emplace(Wrapped(x + dx, y + dy), HUGE_VAL).first->second;
                nearest = std::min(nearest, std::hypot(dx, dy));
            }
        }
    }
    for (const auto& [pixel, distance] : distances) {
        Ground& ground = relief(pixel.first, pixel.second);
        const double natural = std::min(1.0, distance / EmbankmentWidth * 0.9);
        if (!ground.Water) ground.Level = uint8_t(std::lround(std::lerp(level, ground.Level, natural)));
    }
}

// A river's pixel stays as it is, unless it stands above the level ground, where it would rise above the runways. It
// is never lowered, since the river downstream of it would then climb.
bool KeepsRiver(const Ground& ground, bool river, uint8_t level) {
    return river && ground.Level <= level;
}

} // namespace

void LevelAirports(Relief& relief, std::vector<Airport>& airports, const RiverPixels& rivers) {
    Progress progress("Levelling airports", airports.size());
    std::vector<Footprint> footprints;
    for (const Airport& airport : airports) {
        footprints.push_back(FootprintOf(airport));
        progress.Step();
    }

    const std::vector<size_t> groups = FindGroups(footprints);
    std::map<size_t, std::vector<double>> levels;
    for (size_t i = 0; i < airports.size(); ++i) levels[groups[i]].push_back(OwnLevel(relief, airports[i]));
    for (size_t i = 0; i < airports.size(); ++i) {
        const auto& shared = levels[groups[i]];
        airports[i].Level = uint8_t(std::lround(std::reduce(shared.begin(), shared.end()) / shared.size()));
        Embank(relief, footprints[i], airports[i].Level);
    }
    // Last of all, so that no embankment spoils a neighbour's level ground. Full city density stops the noise.
    for (size_t i = 0; i < airports.size(); ++i)
        for (const auto& [x, y] : footprints[i])
            if (!KeepsRiver(relief(x, y), rivers.Has({x, y}), airports[i].Level))
                relief(x, y) = {.Level = airports[i].Level, .Water = 0, .City = 255};
}

} // namespace torvane::baker

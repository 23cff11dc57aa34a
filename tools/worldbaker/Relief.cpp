#include "Relief.h"

#include "Coverage.h"
#include "Elevation.h"
#include "Progress.h"

#include <functional>
#include <queue>

namespace torvane::baker {
namespace {

/// Less than half of a pixel may be land, so that islands, spits and capes are not lost.
constexpr uint8_t LeastLandCover = 110;
/// A pixel with less land than this has a channel through it, even where it is drawn dry.
constexpr uint8_t SolidLandCover = 235;
/// Metres above the sea up to which water is taken for the sea itself.
constexpr double HighestSea = 3;
constexpr Place OpenOcean = {0, -140};
/// Metres of fall a metre away from a restored summit: some 27°, as on the upper flanks of great summits.
constexpr double SummitSlope = 0.5;
constexpr glm::ivec2 Neighbours[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

/// Visits the wet pixels of the body of water that `start` lies in, and fills it in `land` so that it is traced once.
void Trace(Raster<uint8_t>& land, glm::ivec2 start, const std::function<void(glm::ivec2)>& visit) {
    std::queue<glm::ivec2> front;
    const auto enter = [&](glm::ivec2 at) {
        if (land[at] >= SolidLandCover) return;
        if (land[at] < LeastLandCover) visit(at);
        land[at] = SolidLandCover;
        front.emplace((at.x + GridWidth) % GridWidth, at.y);
    };
    for (enter(start); !front.empty(); front.pop())
        for (const glm::ivec2 step : Neighbours) enter(front.front() + step);
}

// The heights are coarser than the shores, so a narrow lake's samples climb its banks: believe the low ones. But not
// those that compression has pulled down to the sea, unless that is where most of them lie.
uint8_t SurfaceOf(const Relief& relief, const std::vector<glm::ivec2>& lake) {
    std::vector<uint8_t> levels;
    for (const glm::ivec2 at : lake)
        if (!relief[at].IsSea()) levels.push_back(relief[at].Level);
    if (levels.size() * 3 <= lake.size()) return Ground::SeaBed;
    std::ranges::sort(levels);
    return levels[levels.size() / 8];
}

void LevelLake(Relief& relief, Raster<uint8_t>& land, glm::ivec2 start) {
    std::vector<glm::ivec2> lake;
    Trace(land, start, [&](glm::ivec2 at) { lake.push_back(at); });
    const uint8_t surface = SurfaceOf(relief, lake);
    for (const glm::ivec2 at : lake) {
        relief[at].Level = surface;
        for (const glm::ivec2 step : Neighbours)
            if (Ground& bank = relief[at + step]; !bank.Water) bank.Level = std::max(bank.Level, surface);
    }
}

void LevelWaters(Relief& relief, Raster<uint8_t> land) {
    Progress progress("Levelling waters", GridHeight);
    Trace(land, ToPixel(OpenOcean), [&](glm::ivec2 at) { relief[at].Level = Ground::SeaBed; });
    for (int y = 0; y < GridHeight; ++y, progress.Step())
        for (int x = 0; x < GridWidth; ++x)
            if (land(x, y) < LeastLandCover) LevelLake(relief, land, {x, y});
}

Relief RaiseLand(const Elevation& elevation, const Raster<uint8_t>& land) {
    Progress progress("Raising land", GridHeight);
    Relief relief(GridWidth, GridHeight);
    for (int y = 0; y < GridHeight; ++y, progress.Step()) {
        for (int x = 0; x < GridWidth; ++x) {
            const bool dry = land(x, y) >= LeastLandCover;
            const Place place = ToPlace({x + 0.5, y + 0.5});
            const double metres = dry ? elevation.At(place) : elevation.MeanAt(place);
            if (dry || metres > HighestSea)
                relief(x, y) = {.Level = Ground::LandLevel(metres), .Water = uint8_t(dry ? 0 : 255)};
        }
    }
    return relief;
}

// Each summit is a cone whose top is the pixel that holds it, raised above the land but never lowering it.
void RaiseSummits(Relief& relief, const std::vector<Summit>& summits) {
    Progress progress("Raising summits", summits.size());
    for (const Summit& summit : summits) {
        const glm::ivec2 top = glm::floor(ToPixel(summit.Top));
        const double metresPerPixel = MetresPerPixel(summit.Top.Latitude);
        const int reach = int(std::ceil(summit.Metres / SummitSlope / metresPerPixel));
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                Ground& ground = relief[top + glm::ivec2(dx, dy)];
                const double cone = summit.Metres - SummitSlope * std::hypot(dx, dy) * metresPerPixel;
                if (!ground.Water && cone > Ground::Metres(ground.Level)) ground.Level = Ground::LandLevel(cone);
            }
        }
        progress.Step();
    }
}

} // namespace

uint8_t Ground::LandLevel(double metres) {
    return uint8_t(std::clamp<long>(std::lround((metres + SeaLevel) / HeightRange * 255), LowestLand, 255));
}

double Ground::Metres(uint8_t level) {
    return level * HeightRange / 255 - SeaLevel;
}

Relief ShapeRelief(const Sources& sources) {
    Raster<uint8_t> land = Coverage(sources.Land());
    const Elevation elevation(sources);
    Relief relief = RaiseLand(elevation, land);
    RaiseSummits(relief, elevation.Summits());
    LevelWaters(relief, std::move(land));
    return relief;
}

void WriteHeightImages(const Relief& relief, const Path& folder) {
    std::filesystem::remove_all(folder);
    Raster<Rgb> image(QuadroSize, QuadroSize);
    std::fill_n(image.Data(), QuadroSize * QuadroSize, Rgb(Ground::SeaBed, 255, 0));
    WritePng(folder / "heightdata_0.png", image);

    Progress progress("Writing heights", std::size_t(QuadroColumns) * QuadroRows);
    for (int row = 0; row < QuadroRows; ++row) {
        for (int column = 0; column < QuadroColumns; ++column, progress.Step()) {
            bool allSea = true;
            for (int y = 0; y < QuadroSize; ++y) {
                for (int x = 0; x < QuadroSize; ++x) {
                    const Ground ground = relief(column * QuadroSize + x, row * QuadroSize + y);
                    image(x, QuadroSize - 1 - y) = {ground.Level, ground.Water, ground.City};
                    allSea &= ground.IsSea();
                }
            }
            if (!allSea) WritePng(folder / fmt::format("heightdata_{:02}_{:02}.png", column, row), image);
        }
    }
}

} // namespace torvane::baker

#include "Rivers.h"

#include "Progress.h"

#include <shapefil.h>

#include <memory>

namespace torvane::baker {
namespace {

/// The source ranks rivers from 1, the greatest, down to 10; these are the ones drawn, with the width, in metres,
/// that each rank is given, since the source gives none.
constexpr double RankWidths[] = {2500, 2500, 1800, 1300, 1000};
constexpr int LeastRank = std::size(RankWidths) - 1;
/// Steps along a river's line, in pixels: short enough that a one-pixel river has no gaps.
constexpr double Step = 0.25;

struct River {
    std::vector<Point> Line; ///< Pixels of the grid.
    double Width;            ///< Metres.
};

std::vector<River> ReadRivers(const Path& shapeFile) {
    const std::unique_ptr<SHPInfo, void (*)(SHPHandle)> shapes(SHPOpen(shapeFile.c_str(), "rb"), SHPClose);
    Path tableFile = shapeFile;
    const std::unique_ptr<DBFInfo, void (*)(DBFHandle)> table(
        DBFOpen(tableFile.replace_extension(".dbf").c_str(), "rb"), DBFClose);
    if (!shapes || !table) throw std::runtime_error("cannot read " + shapeFile.string());
    const int rankField = DBFGetFieldIndex(table.get(), "scalerank"),
              kindField = DBFGetFieldIndex(table.get(), "featurecla");
    std::vector<River> rivers;
    for (int i = 0; i < shapes->nRecords; ++i) {
        const int rank = DBFReadIntegerAttribute(table.get(), i, rankField);
        // A centre line through a lake follows water that is there already.
        if (rank > LeastRank || std::string_view(DBFReadStringAttribute(table.get(), i, kindField)) != "River")
            continue;
        const std::unique_ptr<SHPObject, void (*)(SHPObject*)> shape(SHPReadObject(shapes.get(), i), SHPDestroyObject);
        if (!shape) continue;
        for (int part = 0; part < shape->nParts; ++part) {
            const int first = shape->panPartStart[part];
            const int end = part + 1 < shape->nParts ? shape->panPartStart[part + 1] : shape->nVertices;
            River river{.Width = RankWidths[std::max(rank, 0)]};
            for (int v = first; v < end; ++v) {
                if (std::abs(shape->padfY[v]) > HighestLatitude) continue;
                river.Line.push_back(ToPixel({shape->padfY[v], shape->padfX[v]}));
            }
            rivers.push_back(std::move(river));
        }
    }
    return rivers;
}

/// The pixels that a river covers: those whose centres lie within half its width of its line, and at least the pixel
/// that each point of the line falls in.
std::vector<glm::ivec2> Covered(const River& river) {
    std::vector<glm::ivec2> pixels;
    for (std::size_t i = 1; i < river.Line.size(); ++i) {
        Point from = river.Line[i - 1], to = river.Line[i];
        // Across the date line, the short way round.
        if (to.x - from.x > GridWidth / 2.0) to.x -= GridWidth;
        if (from.x - to.x > GridWidth / 2.0) to.x += GridWidth;
        const int steps = std::max(1, int(std::ceil(glm::length(to - from) / Step)));
        for (int s = 0; s <= steps; ++s) {
            const Point at = glm::mix(from, to, double(s) / steps);
            const double half = river.Width / 2 / MetresPerPixel(ToPlace(at).Latitude);
            const int reach = int(std::ceil(half));
            pixels.emplace_back(glm::floor(at));
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    const glm::ivec2 pixel = glm::ivec2(glm::floor(at)) + glm::ivec2(dx, dy);
                    if (glm::length(Point(pixel) + 0.5 - at) <= half) pixels.push_back(pixel);
                }
        }
    }
    return pixels;
}

/// The lowest land about a pixel, so that a river that the coarse heights put on a bank comes down to the valley.
uint8_t ValleyFloor(const Relief& relief, glm::ivec2 at) {
    uint8_t lowest = relief[at].Level;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (const Ground& ground = relief[at + glm::ivec2(dx, dy)]; !ground.IsSea())
                lowest = std::min(lowest, ground.Level);
    return lowest;
}

} // namespace

void PaintRivers(Relief& relief, const Path& shapeFile) {
    const std::vector<River> rivers = ReadRivers(shapeFile);
    Progress progress("Drawing rivers", rivers.size());
    for (const River& river : rivers) {
        for (glm::ivec2 pixel : Covered(river)) {
            pixel.x = (pixel.x % GridWidth + GridWidth) % GridWidth;
            if (pixel.y < 0 || pixel.y >= GridHeight) continue;
            Ground& ground = relief[pixel];
            if (ground.Water) continue;
            ground = {.Level = ValleyFloor(relief, pixel), .Water = 255, .City = ground.City};
        }
        progress.Step();
    }
}

} // namespace torvane::baker

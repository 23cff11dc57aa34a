#include "Rivers.h"

#include "Progress.h"

#include <shapefil.h>

#include <memory>

namespace torvane::baker {
namespace {

/// The source ranks rivers from 1, the greatest, down to 10; these are the ones drawn. It gives no widths, so each is
/// drawn as narrow as the grid allows: the pixels that its line runs through.
constexpr int LeastRank = 4;
/// Steps along a river's line, in pixels: short enough that a one-pixel river has no gaps.
constexpr double Step = 0.25;
constexpr uint8_t FullWater = 255;
/// Pixels from a pixel's centre to a river's line within which the pixel is all water.
constexpr double MiddleDistance = 0.5;
/// The water of a pixel that a river's line only clips: just over half, so that each pixel of the course counts as
/// water, and the terrain's blend of it with its wet neighbours keeps the river whole.
constexpr uint8_t ClippedWater = 128;

/// A pixel of a river's course, and how much of it is water.
struct Reach {
    glm::ivec2 Pixel;
    uint8_t Water = FullWater;
};

struct River {
    std::vector<Point> Line; ///< Pixels of the grid.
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
            River river;
            for (int v = first; v < end; ++v) {
                if (std::abs(shape->padfY[v]) > HighestLatitude) continue;
                river.Line.push_back(ToPixel({shape->padfY[v], shape->padfX[v]}));
            }
            rivers.push_back(std::move(river));
        }
    }
    return rivers;
}

/// How much of a pixel is water, from how far its centre lies from the line through it: a pixel that the line only
/// clips is wet enough to join its neighbours along the line, while the terrain's blend shows the river a pixel wide.
uint8_t WaterAbout(glm::ivec2 pixel, Point from, Point to) {
    const Point centre = Point(pixel) + 0.5, along = to - from;
    const double share = glm::dot(along, along) > 0 ? glm::dot(centre - from, along) / glm::dot(along, along) : 0;
    const double distance = glm::distance(centre, from + std::clamp(share, 0.0, 1.0) * along);
    return distance <= MiddleDistance ? FullWater : ClippedWater;
}

/// The pixels that a river's line runs through, in its order, each sharing a side with the one before: two that
/// touch only at a corner would show land between them.
std::vector<Reach> Traced(const River& river, const Relief& relief) {
    std::vector<Reach> reaches;
    const auto enter = [&](glm::ivec2 pixel, Point from, Point to) {
        if (!reaches.empty()) {
            const glm::ivec2 last = reaches.back().Pixel, step = pixel - last;
            if (step == glm::ivec2(0)) return;
            // Round a corner on the lower of the two pixels beside it.
            if (step.x != 0 && step.y != 0) {
                const glm::ivec2 across = last + glm::ivec2(step.x, 0), down = last + glm::ivec2(0, step.y);
                const glm::ivec2 corner = relief[across].Level <= relief[down].Level ? across : down;
                reaches.push_back({corner, WaterAbout(corner, from, to)});
            }
        }
        reaches.push_back({pixel, WaterAbout(pixel, from, to)});
    };
    for (std::size_t i = 1; i < river.Line.size(); ++i) {
        Point from = river.Line[i - 1], to = river.Line[i];
        // Across the date line, the short way round.
        if (to.x - from.x > GridWidth / 2.0) to.x -= GridWidth;
        if (from.x - to.x > GridWidth / 2.0) to.x += GridWidth;
        const int steps = std::max(1, int(std::ceil(glm::length(to - from) / Step)));
        for (int s = i == 1 ? 0 : 1; s <= steps; ++s)
            enter(glm::floor(glm::mix(from, to, double(s) / steps)), from, to);
    }
    for (Reach& reach : reaches) reach.Pixel.x = (reach.Pixel.x % GridWidth + GridWidth) % GridWidth;
    return reaches;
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

/// A river's pixels from its source to its mouth. The source does not say which way a line runs, so it is taken to
/// run towards its lower end.
std::vector<Reach> Course(const River& river, const Relief& relief) {
    std::vector<Reach> reaches = Traced(river, relief);
    std::erase_if(reaches, [&](const Reach& reach) { return reach.Pixel.y < 0 || reach.Pixel.y >= GridHeight; });
    if (!reaches.empty() && ValleyFloor(relief, reaches.front().Pixel) < ValleyFloor(relief, reaches.back().Pixel))
        std::ranges::reverse(reaches);
    return reaches;
}

// A river runs down its valley's floor and never climbs: where the coarse heights put a ridge across its line, it cuts
// through. Through a lake or the sea it comes out no higher than their surface. Whether anything changed.
bool Flow(Relief& relief, RiverPixels& rivers, const std::vector<Reach>& course) {
    uint8_t level = UINT8_MAX;
    bool changed = false;
    for (const auto& [pixel, water] : course) {
        Ground& ground = relief[pixel];
        const bool ours = rivers.Has(pixel);
        if (ground.Water && !ours) {
            level = std::max(Ground::LowestLand, std::min(level, ground.Level));
            continue;
        }
        level = std::min(level, ours ? ground.Level : ValleyFloor(relief, pixel));
        // A corner of one river's course may be the middle of another's.
        const uint8_t wetness = ours ? std::max(ground.Water, water) : water;
        if (ours && ground.Level == level && ground.Water == wetness) continue;
        ground = {.Level = level, .Water = wetness, .City = ground.City};
        rivers.Add(pixel);
        changed = true;
    }
    return changed;
}

} // namespace

// The lines of one river meet end to end in any order, so each flows again until none lowers another's.
RiverPixels PaintRivers(Relief& relief, const Path& shapeFile) {
    constexpr int MostPasses = 20;
    std::vector<std::vector<Reach>> courses;
    for (const River& river : ReadRivers(shapeFile)) courses.push_back(Course(river, relief));
    RiverPixels rivers;
    Progress progress("Drawing rivers", MostPasses);
    for (int pass = 0; pass < MostPasses; ++pass, progress.Step()) {
        bool changed = false;
        for (const auto& course : courses) changed |= Flow(relief, rivers, course);
        if (!changed) break;
    }
    return rivers;
}

} // namespace torvane::baker

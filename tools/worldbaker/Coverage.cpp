/*
 * Turns the polygons of a shape file into a raster of pixel coverage by scan lines.
 * `ReadCrossings` notes where each outline crosses each line, `FillSpans` fills between pairs of
 * crossings, and `Coverage` averages the lines of a pixel row. The crossings of all shapes are
 * pooled, so the even-odd rule holds across the whole file.
 */
#include "Coverage.h"

#include "Progress.h"

#include <shapefil.h>

#include <cmath>
#include <memory>

namespace torvane::baker {
namespace {

constexpr int LinesPerRow = 4;
/// Keeps the poles, which Mercator puts infinitely far away, just beyond the grid.
constexpr double FarthestLatitude = 80;

/// For each scan line, the columns at which an outline crosses it.
using Crossings = std::vector<std::vector<float>>;

void AddEdge(Crossings& crossings, Point from, Point to) {
    if (from.y > to.y) std::swap(from, to);
    const int first = std::max(0, int(std::ceil(from.y * LinesPerRow - 0.5)));
    const int end = std::min(int(crossings.size()), int(std::ceil(to.y * LinesPerRow - 0.5)));
    for (int line = first; line < end; ++line)
        crossings[line].push_back(glm::mix(from.x, to.x, ((line + 0.5) / LinesPerRow - from.y) / (to.y - from.y)));
}

void AddShape(Crossings& crossings, const SHPObject& shape) {
    const auto vertex = [&](int i) {
        return ToPixel({std::clamp(shape.padfY[i], -FarthestLatitude, FarthestLatitude), shape.padfX[i]});
    };
    for (int ring = 0; ring < shape.nParts; ++ring) {
        const int first = shape.panPartStart[ring];
        const int end = ring + 1 < shape.nParts ? shape.panPartStart[ring + 1] : shape.nVertices;
        // The last vertex is joined to the first. Where a ring already repeats its first vertex,
        // that edge has no length and adds no crossing.
        for (int i = first; i < end; ++i) AddEdge(crossings, vertex(i), vertex(i + 1 < end ? i + 1 : first));
    }
}

Crossings ReadCrossings(const Path& shapeFile) {
    const std::unique_ptr<SHPInfo, void (*)(SHPHandle)> file(SHPOpen(shapeFile.c_str(), "rb"), SHPClose);
    if (!file) throw std::runtime_error("cannot read " + shapeFile.string());
    Crossings crossings(std::size_t(GridHeight) * LinesPerRow);
    for (int i = 0; i < file->nRecords; ++i) {
        const std::unique_ptr<SHPObject, void (*)(SHPObject*)> shape(SHPReadObject(file.get(), i), SHPDestroyObject);
        if (shape) AddShape(crossings, *shape);
    }
    return crossings;
}

// Adds to each pixel the width that the spans cover in it. A span from 2.25 to 4.5 adds 0.75, 1
// and 0.5 to pixels 2, 3 and 4.
void FillSpans(std::vector<float>& row, std::vector<float>& columns) {
    std::ranges::sort(columns);
    for (size_t i = 0; i + 1 < columns.size(); i += 2) {
        const float west = std::max(columns[i], 0.f), east = std::min(columns[i + 1], float(GridWidth));
        for (int x = int(west); float(x) < east; ++x) row[x] += std::min(east, x + 1.f) - std::max(west, float(x));
    }
}

} // namespace

Raster<uint8_t> Coverage(const Path& shapeFile) {
    Progress progress("Tracing shores", GridHeight);
    Crossings crossings = ReadCrossings(shapeFile);
    Raster<uint8_t> coverage(GridWidth, GridHeight);
    for (int y = 0; y < GridHeight; ++y, progress.Step()) {
        std::vector<float> row(GridWidth);
        for (int line = 0; line < LinesPerRow; ++line) FillSpans(row, crossings[y * LinesPerRow + line]);
        for (int x = 0; x < GridWidth; ++x)
            coverage(x, y) = uint8_t(std::lround(std::min(1.f, row[x] / LinesPerRow) * 255));
    }
    return coverage;
}

} // namespace torvane::baker

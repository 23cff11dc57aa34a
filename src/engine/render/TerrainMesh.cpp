/*
 * Measures a height field once, from the finest patches up, into a tree whose patches know their
 * bounds, error and steepest slope, then builds triangles for single patches on request. Survey
 * fills the tree in the constructor, and GeometryOf, ChartOf and SurroundOf later work from it and
 * the field. SkirtsAmong gives bit masks in the form that GeometryOf takes. ChartOf must come
 * before SurroundOf, and once it has run GeometryOf adds texture coordinates. The field is held by
 * reference, so it must outlive the mesh.
 */
#include "engine/render/TerrainMesh.h"

#include "engine/core/Parallel.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <set>

namespace torvane {

namespace {

constexpr int PatchCells = 16;

void AddChartPlaces(Mesh& mesh, const SurfaceChart& chart) {
    mesh.Uvs.clear();
    for (const Vec3& position : mesh.Positions) mesh.Uvs.push_back(chart.At(Horizontal(position)));
}

// Meshes and charts stay, as they follow from the heights alone and no change of layers alters
// them.
void ForgetLayersOf(TerrainMesh::Patch& patch) {
    patch.LayersShown.reset();
    patch.Painted.reset();
    std::ranges::for_each(patch.Quarters, ForgetLayersOf);
}

} // namespace

TerrainMesh::TerrainMesh(const HeightField& field, float finestWidth) : heights(field), finestWidth(finestWidth) {
    // The root's stride is a power of two so that it halves evenly down to 1. With 258 samples,
    // 256 / 16 + 1 = 17 patches are needed, which rounds up to a stride of 32; Survey clips what
    // reaches past the field.
    const unsigned patchesAcross = (heights.Resolution() - 2) / PatchCells + 1;
    root = Survey({0, 0}, int(std::bit_ceil(patchesAcross)), PatchCells, true);
}

Vec3 TerrainMesh::PointAt(glm::ivec2 sample) const {
    // Divides by the gaps rather than the samples, so that the last sample lands on the far edge:
    // of 257 samples over 512 m, number 128 lies at 256 m.
    const Vec2 share = Vec2(sample) / float(heights.Resolution() - 1);
    return Vec3(share.x, heights.At(sample.x, sample.y), share.y) * heights.Size;
}

TerrainMesh::Patch TerrainMesh::Survey(glm::ivec2 first, int stride, int cells, bool shared) const {
    const int edge = heights.Resolution() - 1;
    Patch patch{first, glm::min(first + stride * cells, edge), stride, cells};
    const float cellWidth = heights.Size.x / float(edge);
    // Below a stride of 1 the cells are halved instead. With cells of 1 m and a finest width of 4
    // m, 16 cells are split, as 16 > 8, and 8 cells are not. An infinite width stops at 16.
    const bool quartered = stride > 1 || (cells > 1 && float(cells) * cellWidth > 2 * finestWidth);
    if (!quartered) {
        for (int z = first.y; z <= patch.Last.y; ++z) {
            for (int x = first.x; x <= patch.Last.x; ++x) {
                patch.Box.Include(PointAt({x, z}));
                const float height = heights.At(x, z);
                if (x > first.x) patch.Steepest = std::max(patch.Steepest, std::abs(height - heights.At(x - 1, z)));
                if (z > first.y) patch.Steepest = std::max(patch.Steepest, std::abs(height - heights.At(x, z - 1)));
            }
        }
        // Turns the largest step between samples into a slope: 0.01 of a 200 m field over a 2 m
        // cell gives 1. Error stays 0, as every sample here is a vertex.
        patch.Steepest *= heights.Size.y / cellWidth;
        return patch;
    }
    const int quarterStride = std::max(stride / 2, 1), quarterCells = stride > 1 ? cells : cells / 2;
    std::vector<glm::ivec2> corners;
    for (int i = 0; i < 4; ++i) {
        const glm::ivec2 corner = first + glm::ivec2(i % 2, i / 2) * (stride * cells / 2);
        // A quarter that would start on or past the far edge has no ground, so a patch at the
        // border may have fewer than four.
        if (corner.x < edge && corner.y < edge) corners.push_back(corner);
    }
    // Sized before the work is shared out, so that each thread fills only its own elements. Only
    // the root is shared; deeper calls stay on their thread.
    patch.Quarters.resize(corners.size());
    const auto surveyQuarters = [&](int from, int to) {
        for (int i = from; i < to; ++i) patch.Quarters[i] = Survey(corners[i], quarterStride, quarterCells);
    };
    if (shared) ForEachBand(int(corners.size()), surveyQuarters, 1);
    else surveyQuarters(0, int(corners.size()));
    for (const Patch& quarter : patch.Quarters) {
        patch.Box.Include(quarter.Box.Min);
        patch.Box.Include(quarter.Box.Max);
        patch.Error = std::max(patch.Error, quarter.Error);
        patch.Steepest = std::max(patch.Steepest, quarter.Steepest);
    }
    // MeasureError compares with the next finer level alone, so the quarters' own error is carried
    // up with a margin: a quarter at 0.8 m makes its parent at least 1 m. A coarser patch thus
    // never claims less error than a finer one.
    if (stride > 1) patch.Error = std::max(MeasureError(patch), patch.Error * 1.25f);
    return patch;
}

// Each vertex that the quarters add lies halfway along one of this patch's edges or diagonals.
float TerrainMesh::MeasureError(const Patch& patch) const {
    const int half = patch.Stride / 2;
    const auto height = [&](int x, int z) { return heights.At(std::min(x, patch.Last.x), std::min(z, patch.Last.y)); };
    float worst = 0;
    for (int z = patch.First.y; z <= patch.Last.y; z += half) {
        for (int x = patch.First.x; x <= patch.Last.x; x += half) {
            // Both are 0 on a vertex, which then compares with itself. At stride 4, the point (6,
            // 2) is held against the mean of (8, 0) and (4, 4), the diagonal along which
            // GeometryOf splits its cells; the two must agree.
            const int dx = x % patch.Stride, dz = z % patch.Stride;
            worst = std::max(worst, std::abs(height(x, z) - (height(x + dx, z - dz) + height(x - dx, z + dz)) / 2));
        }
    }
    return worst * heights.Size.y;
}

const Mesh& TerrainMesh::GeometryOf(Patch& patch, float hiddenBelow, unsigned skirts) const {
    std::vector<Patch::Meshed>& meshes = patch.Meshes;
    // A mesh made before the patch had a chart lacks texture coordinates, so it no longer matches
    // once there is one.
    const bool charted = bool(patch.Chart);
    const auto known = std::ranges::find_if(meshes, [&](const Patch::Meshed& meshed) {
        return meshed.HiddenBelow == hiddenBelow && meshed.Skirts == skirts && meshed.Charted == charted;
    });
    if (known != meshes.end()) {
        patch.LastMeshed = int(known - meshes.begin());
        return known->Geometry;
    }
    // The meshes stay where they are, so that each keeps what it has sent to the card; the other one is made again.
    if (meshes.size() < 2) {
        meshes.reserve(2);
        meshes.emplace_back();
        patch.LastMeshed = int(meshes.size()) - 1;
    } else {
        // Replaces the mesh not returned last. After requests for A, B and C, C has overwritten A,
        // so a reference to A now shows C.
        patch.LastMeshed = 1 - patch.LastMeshed;
    }
    Patch::Meshed& meshed = meshes[patch.LastMeshed];
    meshed.HiddenBelow = hiddenBelow;
    meshed.Skirts = skirts;
    meshed.Charted = charted;
    Mesh& mesh = meshed.Geometry;
    mesh.Clear();

    const auto cells = std::uint32_t(patch.Cells), Row = cells + 1;
    // Past the field's edge the vertices collapse onto the last sample. Their triangles have no
    // area, but the grid keeps its Row * Row indexing, on which the skirts rely.
    for (std::uint32_t i = 0; i < Row * Row; ++i)
        mesh.Positions.push_back(
            PointAt(glm::min(patch.First + glm::ivec2(i % Row, i / Row) * patch.Stride, patch.Last)));
    const auto shows = [&](std::initializer_list<std::uint32_t> corners) {
        return std::ranges::any_of(corners, [&](std::uint32_t at) { return mesh.Positions[at].y >= hiddenBelow; });
    };
    for (std::uint32_t z = 0; z < cells; ++z) {
        for (std::uint32_t at = z * Row; at < z * Row + cells; ++at) {
            if (shows({at, at + Row, at + 1})) mesh.AddTriangle(at, at + Row, at + 1);
            if (shows({at + 1, at + Row, at + Row + 1})) mesh.AddTriangle(at + 1, at + Row, at + Row + 1);
        }
    }

    // A skirt reaches no lower than what is hidden, and under an edge that is all hidden it is not needed.
    const float skirt = 3 * patch.Error + 0.5f * patch.Stride * heights.Size.x / float(heights.Resolution());
    // In the order of the side bits, and head to tail around the patch so that all skirts wind
    // alike. With 2 cells, Row is 3 and the sides start at 0, 2, 8 and 6.
    const struct {
        std::uint32_t Start;
        int Step;
    } Sides[] = {{0, 1}, {Row - 1, int(Row)}, {Row * Row - 1, -1}, {Row * (Row - 1), -int(Row)}};
    for (unsigned side = 0; side < 4; ++side) {
        if (!(skirts >> side & 1)) continue;
        const auto [start, step] = Sides[side];
        for (int i = 0; i <= patch.Cells; ++i) {
            const std::uint32_t top = start + i * step, bottom = std::uint32_t(mesh.Positions.size());
            const Vec3 edge = mesh.Positions[top];
            // With a skirt of 3 and ground hidden below 8, an edge at 10 goes down to 8 rather
            // than 7, and one at 5 stays at 5. A vertex is added even where no quad follows, so
            // that bottom - 1 is always the previous one.
            mesh.Positions.emplace_back(edge.x, std::max(edge.y - skirt, std::min(edge.y, hiddenBelow)), edge.z);
            if (i > 0 && shows({top - step, top})) mesh.AddQuad(bottom - 1, top - step, top, bottom);
        }
    }
    // Comes after the skirts, so that they get coordinates too: those of the edge above, since
    // only the horizontal position counts.
    if (charted) AddChartPlaces(mesh, *patch.Chart);
    return mesh;
}

// Only the first call's `stretched` counts; later calls return the same chart.
const SurfaceChart& TerrainMesh::ChartOf(Patch& patch, bool stretched) const {
    if (!patch.Chart)
        patch.Chart = std::make_shared<SurfaceChart>(heights, patch.First, patch.Last, patch.Stride, stretched);
    return *patch.Chart;
}

// Of the ground around the patch, only the faces that reach the square are kept: the others would be shaded at their
// corners and set up only to be cut away, and there are eight times as many of them as of the patch's own.
Mesh TerrainMesh::SurroundOf(const Patch& patch) const {
    const SurfaceChart& chart = *patch.Chart;
    const glm::ivec2 first = chart.AroundFirst(), last = chart.AroundLast();
    // Rounds up so that the last row falls on `last`: a span of 10 at stride 4 gives rows at 0, 4,
    // 8 and 10.
    const glm::ivec2 rows = (last - first + patch.Stride - 1) / patch.Stride + 1;
    const int edge = heights.Resolution() - 1;
    std::vector<Vec3> positions;
    std::vector<Vec2> places;
    for (int z = 0; z < rows.y; ++z) {
        for (int x = 0; x < rows.x; ++x) {
            const glm::ivec2 sample = glm::min(first + glm::ivec2(x, z) * patch.Stride, last);
            // Samples outside the field borrow the height of the nearest one on its edge, while
            // their places go on outwards, so the ground continues level.
            const Vec3 inside = PointAt(glm::clamp(sample, 0, edge));
            const Vec2 place = Vec2(sample) * Horizontal(heights.Size) / float(edge);
            positions.emplace_back(place.x, inside.y, place.y);
            places.push_back(chart.At(place));
        }
    }
    Mesh mesh;
    constexpr auto Unused = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> kept(positions.size(), Unused);
    const auto keep = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec2 low = glm::min(places[a], glm::min(places[b], places[c]));
        const Vec2 high = glm::max(places[a], glm::max(places[b], places[c]));
        // Tests the triangle's bounding box, so one that merely passes near a corner of the square
        // may be kept, but none that reaches it is lost.
        if (glm::any(glm::greaterThan(low, Vec2(1))) || glm::any(glm::lessThan(high, Vec2(0)))) return;
        for (const std::uint32_t corner : {a, b, c}) {
            // Triangles share corners, so each is copied at its first use and found by its new
            // index afterwards.
            if (kept[corner] != Unused) continue;
            kept[corner] = std::uint32_t(mesh.Positions.size());
            mesh.Positions.push_back(positions[corner]);
            mesh.Uvs.push_back(places[corner]);
        }
        mesh.AddTriangle(kept[a], kept[b], kept[c]);
    };
    for (int z = 0; z + 1 < rows.y; ++z) {
        for (int x = 0; x + 1 < rows.x; ++x) {
            const auto at = std::uint32_t(z * rows.x + x), row = std::uint32_t(rows.x);
            keep(at, at + row, at + 1);
            keep(at + 1, at + row, at + row + 1);
        }
    }
    return mesh;
}

// Two patches of one size that meet along a side share all its samples, as both end where the field does.
std::vector<unsigned> TerrainMesh::SkirtsAmong(std::span<const Patch* const> drawn) {
    std::set<std::tuple<int, int, int, int>> places;
    for (const Patch* patch : drawn) places.emplace(patch->Stride, patch->Cells, patch->First.x, patch->First.y);
    constexpr glm::ivec2 Across[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    std::vector<unsigned> skirts;
    skirts.reserve(drawn.size());
    for (const Patch* patch : drawn) {
        unsigned sides = AllSides;
        for (unsigned side = 0; side < 4; ++side) {
            const glm::ivec2 first = patch->First + Across[side] * patch->Stride * patch->Cells;
            // A neighbour of another stride or cell count is not found, so that side keeps its
            // skirt. If only the +x neighbour is drawn at the same size, the mask goes from 15 to
            // 13.
            if (places.contains({patch->Stride, patch->Cells, first.x, first.y})) sides &= ~(1u << side);
        }
        skirts.push_back(sides);
    }
    return skirts;
}

void TerrainMesh::ForgetLayers() {
    ForgetLayersOf(root);
}

} // namespace torvane

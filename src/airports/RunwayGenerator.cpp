/*
 * Builds flat strips, lines and quads as vertices, texture coordinates and triangle indices
 * gathered in shared lists. BuildRunway turns each runway's centre and heading into a strip, then
 * hands one mesh made from the lists to the renderers. The lists only grow here, and triangles
 * refer to vertices by position in them, so vertices must stay in the order they were added.
 */
#include "airports/RunwayGenerator.h"

#include "engine/render/MeshRenderer.h"

#include <random>

namespace torvane {
namespace {

constexpr float Segment = 200;
constexpr float BaseWidth = 50;

/// Turned a quarter round the vertical, to the right.
Vec3 Across(Vec3 direction) {
    return {direction.z, 0, -direction.x};
}

} // namespace

void RunwayGenerator::AddVertex(Vec3 position, Vec2 coordinate) {
    vertices.push_back(position);
    uv.push_back(coordinate);
}

void RunwayGenerator::AddTriangle(int a, int b, int c) {
    triangles.insert(triangles.end(), {a, b, c});
}

void RunwayGenerator::BuildRunway(const std::vector<World_runway>& runways, std::uint32_t seed) {
    std::mt19937 random(seed);
    for (const World_runway& runway : runways) {
        const Vec3 direction = AngleAxis(runway.Heading, AxisY) * AxisZ;
        // Offset is the centre, so a 3000 m runway starts 750 m behind it and its strip runs 1500
        // m.
        const Vec3 start = runway.Offset - direction * (runway.Lenght * 0.25f);
        // A whole width from 50 to 59, drawn once per runway, so the same seed gives the same
        // widths only while the runways keep their order.
        const float width = BaseWidth + float(std::uniform_int_distribution(0, 9)(random));
        AddRunwayLine(start, direction, runway.Lenght * 0.5f, width);
    }
    const auto mesh = std::make_shared<Mesh>(BuildMesh());
    for (MeshRenderer* renderer : RunwaysMeshes)
        if (renderer) renderer->Geometry = mesh;
}

void RunwayGenerator::AddRunwayLine(Vec3 start, Vec3 direction, float runwayLenght, float runwayWidth) {
    const Vec3 side = Across(direction) * (runwayWidth / 2);
    AddVertex(start + side, {1, 2});
    AddVertex(start - side, {0, 2});
    const int rows = CeilToInt(runwayLenght / Segment);
    for (int i = 1; i <= rows; ++i) {
        float along = Segment * float(i), fraction = 1;
        // The last row is cut to the strip's end and its coordinate scaled to match: for 500 m,
        // row 3 falls at 500 with fraction 0.5, so v goes from 2 to 1, not 0.
        if (along > runwayLenght) {
            fraction = 1 - (along - runwayLenght) / Segment;
            along = runwayLenght;
        }
        const float v = i % 2 == 1 ? 2 * (1 - fraction) : 2 * fraction;
        const int n = int(vertices.size());
        AddVertex(start + direction * along + side, {1, v});
        AddVertex(start + direction * along - side, {0, v});
        // Joins the previous row's two vertices to the new pair, so nothing else may be added in
        // between.
        AddTriangle(n - 2, n - 1, n);
        AddTriangle(n, n - 1, n + 1);
    }
    // The stored vector spans the whole strip; it is not a unit direction.
    lines.push_back({start, direction * runwayLenght, runwayWidth});
}

void RunwayGenerator::AddLine(Vec3 start, Vec3 end, float lineWidth, bool fineConnect) {
    const Vec3 side = Across(Normalized(end - start)) * (lineWidth / 2);
    const int n = int(vertices.size());
    AddVertex(start + side, {1, 1});
    AddVertex(start - side, {1, 0});
    AddVertex(end + side, {0, 1});
    AddVertex(end - side, {0, 0});
    // The join starts from the last two vertices in the list, whichever method added them.
    if (n > 4 && fineConnect) {
        AddTriangle(n - 2, n - 1, n);
        AddTriangle(n, n - 1, n + 1);
    }
    AddTriangle(n, n + 1, n + 2);
    AddTriangle(n + 2, n + 1, n + 3);
}

// `side` and `upper` are half extents, so the quad measures twice each.
void RunwayGenerator::AddQuad(Vec3 center, Vec3 side, Vec3 upper, bool doubleFace) {
    const int n = int(vertices.size());
    AddVertex(center - side - upper, {1, 1});
    AddVertex(center + side - upper, {1, 0});
    AddVertex(center - side + upper, {0, 1});
    AddVertex(center + side + upper, {0, 0});
    AddTriangle(n, n + 1, n + 2);
    AddTriangle(n + 2, n + 1, n + 3);
    // The back reuses the four vertices with the winding reversed.
    if (doubleFace) {
        AddTriangle(n + 2, n + 1, n);
        AddTriangle(n + 3, n + 1, n + 2);
    }
}

Mesh RunwayGenerator::BuildMesh() const {
    Mesh mesh;
    mesh.Positions = vertices;
    mesh.Uvs = uv;
    for (const int index : triangles) mesh.Indices.push_back(std::uint32_t(index));
    mesh.RecalculateNormals();
    mesh.Touch();
    return mesh;
}

} // namespace torvane

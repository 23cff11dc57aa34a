// Darkens the skin wherever the airframe hides the sky from it: wing roots, the gap between fins, behind intakes.

#include "content/aircraft/model/Airframe.h"
#include "engine/core/Parallel.h"

namespace torvane {

namespace {

/// The cells of a coarse grid through which some skin passes.
class Occupancy {
public:
    // The cell follows the size of the aircraft: a box with a diagonal of 26 m gets cells of 0.2
    // m. The extent must be declared before the cell, which is worked out from it.
    explicit Occupancy(const Skin& skin) : extent(skin.Extent()), cell(Length(extent.Size()) / 130) {
        // The division is cut to whole cells; the extra one makes room for points on the far side
        // of the box.
        size = glm::ivec3(extent.Size() / cell) + 1;
        filled.resize(std::size_t(size.x) * size.y * size.z);
        for (const Face& face : skin.Faces)
            for (std::size_t i = 2; i < face.Corners.size(); ++i)
                Fill(face.Corners[0].Position, face.Corners[i - 1].Position, face.Corners[i].Position);
    }

    /// From 0 under open sky to 1 when shut in.
    float Enclosure(Vec3 point, Vec3 normal) const {
        // Sends out seven rays, one along the normal and six leaning about 54 degrees from it, and
        // averages how soon each meets a filled cell.
        constexpr int Steps = 8;
        constexpr Vec2 Spokes[] = {{0, 0},     {1.4f, 0},      {0.7f, 1.2f}, {-0.7f, 1.2f},
                                   {-1.4f, 0}, {-0.7f, -1.2f}, {0.7f, -1.2f}};
        // The small share of x keeps the cross product from vanishing when the normal points along
        // z, as on a nose or tail face.
        const Vec3 across = Normalized(Cross(normal, AxisZ + AxisX * 0.01f)), along = Cross(across, normal);
        // Starts 1.6 cells off the skin, or the cells of the face itself would block the rays.
        const Vec3 start = point + normal * (1.6f * cell);
        float hidden = 0;
        for (Vec2 spoke : Spokes) {
            const Vec3 stride = glm::normalize(normal + across * spoke.x + along * spoke.y) * (1.1f * cell);
            int step = 0;
            while (step < Steps && !IsFilled(start + stride * (step + 0.5f))) ++step;
            // A ray that gets through all 8 steps adds 0, one stopped after 4 adds 1 - 0.25 =
            // 0.75, and one stopped at once adds 1.
            hidden += 1 - Square(float(step) / Steps);
        }
        return hidden / std::size(Spokes);
    }

private:
    std::optional<std::size_t> IndexOf(Vec3 point) const {
        const Vec3 at = (point - extent.Min) / cell;
        // Negative values are tested before the cast, which would round -0.5 to 0 and place an
        // outside point in the first cell.
        if (at.x < 0 || at.y < 0 || at.z < 0 || at.x >= size.x || at.y >= size.y || at.z >= size.z) return std::nullopt;
        return (std::size_t(at.z) * size.y + std::size_t(at.y)) * size.x + std::size_t(at.x);
    }

    // Outside the grid counts as open sky.
    bool IsFilled(Vec3 point) const {
        const auto index = IndexOf(point);
        return index && filled[*index];
    }

    void Fill(Vec3 a, Vec3 b, Vec3 c) {
        // Samples the triangle in rows from a towards the edge bc, at most about a cell apart, so
        // that no holes are left for a ray to slip through. If b and c coincide there are no
        // columns, and the division by their number is not reached.
        const int rows = CeilToInt(std::max(Distance(a, b), Distance(a, c)) / cell),
                  columns = CeilToInt(Distance(b, c) / cell);
        for (int row = 1; row <= rows; ++row)
            for (int column = 0; column < columns; ++column)
                if (const auto index = IndexOf(Lerp(a, Lerp(b, c, (column + 0.5f) / columns), float(row) / rows)))
                    filled[*index] = true;
    }

    Bounds extent;
    float cell;
    glm::ivec3 size;
    std::vector<bool> filled;
};

} // namespace

// Run it once, after the livery: it multiplies the colours it finds, so a second run would darken
// them again. Only the hull casts shade, but the painted faces of other pieces receive it too. A
// fully shut-in corner keeps 0.58 of its colour.
void ShadeRecesses(Airframe& airframe) {
    constexpr float Depth = 0.42f;
    constexpr int LeastFaces = 256;
    const Occupancy occupancy(airframe.Hull());
    // These point into the pieces' face lists, so no face may be added or removed until the
    // shading is done.
    std::vector<Face*> painted;
    for (Piece& piece : airframe.Pieces) {
        // A swing wing would carry the glove's shade out into the open.
        if (piece.Kind == Piece::Role::SwingWing) continue;
        for (Face& face : piece.Surface.Faces)
            if (face.Coat == Face::Finish::Paint) painted.push_back(&face);
    }
    // Each call writes only to the faces in its own range and merely reads the grid, so ranges
    // that do not overlap can run side by side.
    const auto shade = [&](int first, int last) {
        for (int i = first; i < last; ++i)
            for (Face::Corner& corner : painted[i]->Corners)
                corner.Colour = corner.Colour * (1 - Depth * occupancy.Enclosure(corner.Position, corner.Normal));
    };
    ForEachBand(int(painted.size()), shade, LeastFaces);
}

} // namespace torvane

/*
 * Turns a taxiway's centre line into a strip of quads. GetPaths() first cuts its sharp bends
 * through QualityPath(), GetFastPaths() takes the path as drawn, and both hand over to Strip(),
 * which offsets each point to either side by GetJoinDirectionAt(). AddPreviewTo() uses the same
 * offsets but writes triangles straight into a mesh.
 */
#include "airports/KAirportDesignerTaxi.h"

#include "airports/KAirportDesigner_AirportMeshZone.h"
#include "game/meshes/MeshHelper.h"

namespace torvane {
namespace {

// Each pass cuts one bend and may leave new ones that are still too sharp, so the number of passes
// needs a bound.
constexpr int MostCuts = 100;
constexpr float CutPerDegree = 4; ///< Metres cut back from a bend for each degree it is sharper than the limit.

/// Cuts the first bend that is too sharp, and says whether there was one.
bool CutCorner(std::vector<Vec3>& path, float angleLimit) {
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const Vec3 p = path[i], a = path[i - 1] - p, b = path[i + 1] - p;
        // Both legs point away from the bend, so a straight path measures 180 and a sharper bend
        // less. At a limit of 100, a bend of 90 is cut back 10 * 4 = 40 m along each leg; if
        // either leg is no longer than that, the bend stays.
        const float angle = AngleBetween(a, b);
        const float cut = (angleLimit - angle) * CutPerDegree;
        if (angle >= angleLimit || Length(a) <= cut || Length(b) <= cut) continue;
        const Vec3 before = p + Normalized(a) * cut, after = p + Normalized(b) * cut;
        path[i] = (before + after + p) / 3.0f;
        // `after` goes in first, while i still marks the bend; inserting `before` first would
        // shift it. The path is now two points longer, so the search starts again on the next
        // call.
        path.insert(path.begin() + std::ptrdiff_t(i) + 1, after);
        path.insert(path.begin() + std::ptrdiff_t(i), before);
        return true;
    }
    return false;
}

std::vector<KAirportDesigner_AirportMeshZone> Strip(const KAirportDesignerTaxi& taxi, int colorIndex) {
    std::vector<KAirportDesigner_AirportMeshZone> zones;
    const float half = taxi.width / 2;
    // Neighbouring quads compute their shared corners from the same point, so the strip has no
    // gaps.
    const auto side = [&](int j, float sign) { return taxi.path[j] + sign * half * taxi.GetJoinDirectionAt(j); };
    const Vec2 swatch = KAirportDesigner_AirportMeshZone::ColorSwatch(colorIndex);
    for (int j = 1; j < int(taxi.path.size()); ++j)
        zones.emplace_back(std::array{side(j - 1, 1), side(j, 1), side(j, -1), side(j - 1, -1)},
                           std::array{swatch, swatch, swatch, swatch});
    return zones;
}

} // namespace

KAirportDesignerTaxi KAirportDesignerTaxi::QualityPath(const KAirportDesignerTaxi& taxi, float angleLimit,
                                                       float forceWidth) {
    // The colour is not carried over, which is why GetPaths() passes its own colorIndex to
    // Strip().
    KAirportDesignerTaxi smooth{.taxiType = taxi.taxiType, .width = forceWidth == -1 ? taxi.width : forceWidth};
    smooth.path = taxi.path;
    if (smooth.path.size() >= 3)
        for (int pass = 0; pass < MostCuts && CutCorner(smooth.path, angleLimit); ++pass) {
        }
    return smooth;
}

Vec3 KAirportDesignerTaxi::GetJoinDirectionAt(int i) const {
    const int last = int(path.size()) - 1;
    Vec3 direction;
    if (i == 0) direction = path[1] - path[0];
    else if (i == last) direction = path[i] - path[i - 1];
    else direction = (Normalized(path[i] - path[i - 1]) + Normalized(path[i + 1] - path[i])) / 2.0f;
    const float length = Length(direction);
    // A path that doubles back or repeats a point has no direction there; a zero offset pinches
    // the strip to its centre line.
    if (length == 0) return {};
    // North (0, 0, 1) becomes east (1, 0, 0).
    return Vec3(direction.z, direction.y, -direction.x) / length;
}

std::vector<KAirportDesigner_AirportMeshZone> KAirportDesignerTaxi::GetPaths(float angleLimit, float forceWidth) const {
    if (taxiType != KAirportDesignerTaxiTypeEnum::Join || path.size() < 2) return {};
    return Strip(QualityPath(*this, angleLimit, forceWidth), colorIndex);
}

std::vector<KAirportDesigner_AirportMeshZone> KAirportDesignerTaxi::GetFastPaths(float /*angleLimit*/,
                                                                                 float /*forceWidth*/) const {
    if (taxiType != KAirportDesignerTaxiTypeEnum::Join || path.size() < 2) return {};
    return Strip(*this, colorIndex);
}

void KAirportDesignerTaxi::AddPreviewTo(Mesh& mesh) const {
    if (taxiType != KAirportDesignerTaxiTypeEnum::Join) return;
    std::vector<Vec3> corners;
    std::vector<int> indices;
    for (int j = 0; j < int(path.size()); ++j) {
        const Vec3 side = GetJoinDirectionAt(j) * (width / 2);
        corners.push_back(path[j] + side);
        corners.push_back(path[j] - side);
        if (j == 0) continue;
        const int a = 2 * j - 2, b = a + 1, c = a + 2, d = a + 3;
        // Two triangles to a leg, each listed again in reverse order so that it shows from below
        // as well.
        indices.insert(indices.end(), {a, c, b, b, c, d, b, c, a, d, c, b});
    }
    MeshHelper::AddTriangles(mesh, corners, indices, std::vector<Vec2>(corners.size(), Vec2(0.3f, 0)));
}

} // namespace torvane

/*
 * Makes the textured quads of which an airport's ground is drawn, and writes them to a mesh
 * without overlap. A runway zone is placed from a pivot on the runway's rectangle and gets its
 * texture rectangle from tables by width class. AddToMesh() then cuts away the area that earlier
 * zones have covered and returns the enlarged area, which the caller passes on to the next zone.
 * Zones added first therefore win, so markings must come before the surface under them. Cutting
 * makes new corners, whose texture coordinates RemapUVs() works out from the original quad.
 */
#include "airports/KAirportDesigner_AirportMeshZone.h"

#include "game/meshes/MeshHelper.h"

namespace torvane {
namespace {

using Zone = KAirportDesigner_AirportMeshZone;

// Pixels of a 1024 by 1024 texture to texture coordinates.
constexpr Vec2 Atlas(float u, float v) {
    return {u / 1024, v / 1024};
}

} // namespace

// One entry for each runway width class. A negative width in the size table reads the column from
// right to left: class 1 starts at 80 and runs back to 36, while class 2 runs from 80 on to 140.
const Zone::Table Zone::pistaTextureStarts = {Atlas(0, 0), Atlas(80, 0), Atlas(80, 0), Atlas(230, 0), Atlas(230, 0)};
const Zone::Table Zone::pistaTextureSize = {Atlas(36, 1024), Atlas(-44, 1024), Atlas(60, 1024), Atlas(-90, 1024),
                                            Atlas(120, 1024)};
const Zone::Table Zone::pistaThresholdTextureStarts = {Atlas(360, 0), Atlas(440, 0), Atlas(440, 0), Atlas(590, 0),
                                                       Atlas(590, 0)};
const Zone::Table Zone::pistaThresholdTextureSize = {Atlas(36, 468), Atlas(-44, 468), Atlas(60, 468), Atlas(-90, 468),
                                                     Atlas(120, 468)};
const Zone::Table Zone::pistaTouchZone3TextureStarts = {Atlas(360, 472), Atlas(440, 472), Atlas(440, 472),
                                                        Atlas(440, 472), Atlas(440, 472)};
const Zone::Table Zone::pistaTouchZone2TextureStarts = {Atlas(360, 616), Atlas(440, 616), Atlas(440, 616),
                                                        Atlas(440, 616), Atlas(440, 616)};
const Zone::Table Zone::pistaTouchZone1TextureStarts = {Atlas(360, 760), Atlas(440, 760), Atlas(440, 760),
                                                        Atlas(440, 760), Atlas(440, 760)};
const Zone::Table Zone::pistaTouchZoneTextureSize = {Atlas(28, 144), Atlas(-32, 144), Atlas(48, 144), Atlas(48, 144),
                                                     Atlas(48, 144)};
const Zone::Table Zone::pistaAimPointTextureStarts = {Atlas(718, 0), Atlas(746, 0), Atlas(778, 0), Atlas(826, 0),
                                                      Atlas(874, 0)};
const Zone::Table Zone::pistaAimPointTextureSize = {Atlas(28, 228), Atlas(32, 228), Atlas(48, 228), Atlas(48, 228),
                                                    Atlas(64, 228)};

Zone::KAirportDesigner_AirportMeshZone(const KAirportDesignerRunway& runway, PivotEnum pivot, float offSetX,
                                       float offSetY, float width, float height, TextureZone textureZone, int zoneIndex,
                                       float scaleY) {
    const Vec3 forward = runway.Forward(), right = runway.Right();
    const float halfLength = runway.lenght / 2, halfWidth = runway.NormalizedWidth() / 2;
    const Vec3 centre = runway.Center();

    Vec3 origin = centre;
    bool fromTop = false;
    // Bottom is the low end and Top the high end. The sides are those of the drawn, normalized
    // width.
    switch (pivot) {
    case PivotEnum::Center: break;
    case PivotEnum::Bottom: origin -= forward * halfLength; break;
    case PivotEnum::Right: origin += right * halfWidth; break;
    case PivotEnum::Left: origin -= right * halfWidth; break;
    case PivotEnum::Top: origin += forward * halfLength, fromTop = true; break;
    case PivotEnum::BottomRight: origin += -forward * halfLength + right * halfWidth; break;
    case PivotEnum::BottomLeft: origin += -forward * halfLength - right * halfWidth; break;
    case PivotEnum::TopRight: origin += forward * halfLength + right * halfWidth, fromTop = true; break;
    case PivotEnum::TopLeft: origin += forward * halfLength - right * halfWidth, fromTop = true; break;
    }
    // From the high end both axes turn round, so a marking faces the other way and positive y
    // still leads into the runway. Positive x leads inward from BottomLeft and TopRight, and
    // outward from BottomRight and TopLeft. On a 3000 m runway, offset 300 and height 45 cover
    // -1200 to -1155 from Bottom, and 1200 to 1155 from Top.
    const Vec3 along = fromTop ? -forward : forward, across = fromTop ? -right : right;
    const float x0 = offSetX, x1 = offSetX + width, y0 = offSetY, y1 = offSetY + height;
    // This corner order must match SetTexture(): u follows `across` and v follows `along`.
    vertexs = {origin + across * x0 + along * y0, origin + across * x0 + along * y1, origin + across * x1 + along * y1,
               origin + across * x1 + along * y0};

    Vec2 start, size;
    TextureRect(textureZone, zoneIndex, scaleY, start, size);
    SetTexture(start, size);
}

void Zone::TextureRect(TextureZone zone, int index, float scaleY, Vec2& start, Vec2& size) {
    // Only the width-class tables use the clamped index; numbers and swatches take it as given.
    const int column = std::clamp(index, 0, 4);
    switch (zone) {
    case TextureZone::Runway:
        start = pistaTextureStarts[column];
        // Only the plain runway surface is scaled: at scaleY 2.5, v runs from 0 to 2.5 over the
        // zone.
        size = {pistaTextureSize[column].x, pistaTextureSize[column].y * scaleY};
        return;
    case TextureZone::RunwayThreshold:
        start = pistaThresholdTextureStarts[column];
        size = pistaThresholdTextureSize[column];
        return;
    case TextureZone::RunwayTouchZone3:
    case TextureZone::RunwayTouchZone2:
    case TextureZone::RunwayTouchZone1:
        start = zone == TextureZone::RunwayTouchZone3   ? pistaTouchZone3TextureStarts[column]
                : zone == TextureZone::RunwayTouchZone2 ? pistaTouchZone2TextureStarts[column]
                                                        : pistaTouchZone1TextureStarts[column];
        size = pistaTouchZoneTextureSize[column];
        return;
    case TextureZone::RunwayAimpoint:
        start = pistaAimPointTextureStarts[column];
        size = pistaAimPointTextureSize[column];
        return;
    case TextureZone::RunwayNumber:
        // The cells are 36 pixels wide and counted from the right edge: index 0 starts at 988 and
        // index 2 at 916.
        start = Atlas(1024 - 36 * float(index + 1), 938);
        size = Atlas(36, 82);
        return;
    case TextureZone::Taxi: break;
    }
    start = ColorSwatch(index);
    // No extent, so the whole zone samples one point of colour.
    size = {};
}

Vec2 Zone::ColorSwatch(int index) {
    // The middle of a 16-pixel swatch, clear of its neighbours; index 6 is at (1016, 104).
    return Atlas(1016, 16 * float(index) + 8);
}

void Zone::SetTexture(Vec2 start, Vec2 size) {
    uv = {start, start + Vec2(0, size.y), start + size, start + Vec2(size.x, 0)};
}

std::optional<ClipPaths> Zone::AddToMesh(MeshHelper& meshHelper, const std::optional<ClipPaths>& prevPoly) const {
    const std::vector<Vec3> quad(vertexs.begin(), vertexs.end());
    ClipPaths subject(quad);
    if (prevPoly && !prevPoly->IsEmpty()) subject = subject - *prevPoly;
    AddPieces(meshHelper, subject);
    // Without a covered area nothing is cut and nothing is gathered, so a caller that wants both
    // must start with an empty ClipPaths, not with null.
    if (!prevPoly) return std::nullopt;
    // The whole quad is added, not just the pieces left of it, so the area stays complete.
    return *prevPoly + ClipPaths(quad);
}

void Zone::AddPieces(MeshHelper& meshHelper, const ClipPaths& pieces) const {
    for (const ClipPath& piece : pieces.Paths) {
        const std::vector<Vec3> outline = piece.ToVector3List();
        meshHelper.FastAddTriangles(outline, RemapUVs(outline));
    }
}

// Weighs the coordinates of three corners by the areas of the triangles that the point makes with
// them. The farthest corner is left out; in the middle of a square the tie drops corner 0, and
// corners 1, 2 and 3 weigh 0.5, 0 and 0.5.
std::vector<Vec2> Zone::RemapUVs(const std::vector<Vec3>& newVertexs) const {
    // The other three corners for each farthest one.
    static constexpr int Triangles[4][3] = {{1, 2, 3}, {0, 2, 3}, {1, 0, 3}, {1, 2, 0}};
    std::vector<Vec2> uvs;
    for (const Vec3 p : newVertexs) {
        int farthest = 0;
        for (int corner = 1; corner < 4; ++corner)
            if (Distance(vertexs[corner], p) > Distance(vertexs[farthest], p)) farthest = corner;
        const auto [a, b, c] = Triangles[farthest];
        const Vec3 A = vertexs[a], B = vertexs[b], C = vertexs[c];
        const Vec3 N = Cross(A - B, A - C);
        const float area = Length(N);
        // The three corners lie on one line, so there is no area to divide by.
        if (area == 0) {
            uvs.push_back(uv[a]);
            continue;
        }
        // Both cross products are twice an area, so the factor cancels. The sign makes a weight
        // negative when the point is beyond the opposite edge, which keeps the sum at 1.
        const auto weight = [&](Vec3 cross) { return Length(cross) / area * (Dot(N, cross) >= 0 ? 1.0f : -1.0f); };
        uvs.push_back(uv[a] * weight(Cross(B - p, C - p)) + uv[b] * weight(Cross(C - p, A - p)) +
                      uv[c] * weight(Cross(A - p, B - p)));
    }
    return uvs;
}

} // namespace torvane

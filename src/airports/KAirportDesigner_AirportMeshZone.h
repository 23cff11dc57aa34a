#pragma once

#include "airports/ClipPaths.h"
#include "airports/KAirportDesignerRunway.h"

#include <array>
#include <optional>
#include <utility>

namespace torvane {

class MeshHelper;

/// A quad of an airport's ground with the part of the runway atlas, or the single colour, that covers it. Adding it to
/// a mesh can cut away what earlier quads already cover, so that the ground never lies twice in one place.
class KAirportDesigner_AirportMeshZone {
public:
    enum class PivotEnum { Center, Bottom, Right, Left, Top, BottomRight, BottomLeft, TopRight, TopLeft };
    enum class TextureZone {
        Runway,
        RunwayThreshold,
        Taxi,
        RunwayNumber,
        RunwayTouchZone3,
        RunwayTouchZone2,
        RunwayTouchZone1,
        RunwayAimpoint
    };

    /// Where the runway atlas keeps each kind of picture, in fractions of it, for the five runway widths.
    using Table = std::array<Vec2, 5>;
    static const Table pistaTextureStarts, pistaTextureSize, pistaThresholdTextureStarts, pistaThresholdTextureSize,
        pistaTouchZone3TextureStarts, pistaTouchZone2TextureStarts, pistaTouchZone1TextureStarts,
        pistaTouchZoneTextureSize, pistaAimPointTextureStarts, pistaAimPointTextureSize;
    static constexpr int GlyphCount = 15;
    static constexpr int LoneOne = 10, LetterL = 11, LetterR = 12, LetterC = 13;

    std::array<Vec3, 4> vertexs; ///< The corners in order.
    std::array<Vec2, 4> uv;
    bool isComplexPath = false;

    KAirportDesigner_AirportMeshZone() = default;
    KAirportDesigner_AirportMeshZone(std::array<Vec3, 4> corners, std::array<Vec2, 4> uvs)
        : vertexs(std::move(corners)), uv(std::move(uvs)) {}
    /// In a runway's frame: `offSetX` across from the pivot along its right, `offSetY` along from it, as a pilot who
    /// lands on that end sees them.
    KAirportDesigner_AirportMeshZone(const KAirportDesignerRunway& runway, PivotEnum pivot, float offSetX,
                                     float offSetY, float width, float height, TextureZone textureZone, int zoneIndex,
                                     float scaleY = 1);

    /// The atlas rectangle of a zone's texture; a negative size mirrors it.
    static void TextureRect(TextureZone zone, int index, float scaleY, Vec2& start, Vec2& size);
    /// The one point of the colour column that shows colour `index`.
    static Vec2 ColorSwatch(int index);
    void SetTexture(Vec2 start, Vec2 size);

    /// Adds what `prevPoly` leaves of the quad to `meshHelper`. With an area, returns it with the whole quad added.
    std::optional<ClipPaths> AddToMesh(MeshHelper& meshHelper, const std::optional<ClipPaths>& prevPoly = {}) const;
    /// Draws pieces of the quad, with the texture that they had in it.
    void AddPieces(MeshHelper& meshHelper, const ClipPaths& pieces) const;
    /// The quad as an outline of the plane.
    ClipPath Outline() const { return ClipPath(std::vector<Vec3>(vertexs.begin(), vertexs.end())); }
    /// The texture coordinates that points of the quad had inside it.
    std::vector<Vec2> RemapUVs(const std::vector<Vec3>& newVertexs) const;
};

} // namespace torvane

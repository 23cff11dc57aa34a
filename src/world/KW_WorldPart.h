#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Image.h"
#include "world/KW_Waypoint.h"

#include <memory>
#include <optional>
#include <vector>

namespace torvane {

/// One quadro of the loaded block of the world.
class KW_WorldPart {
public:
    /// Metres along a terrain tile's edge at the equator.
    static constexpr float EquatorTileSize = 39103;

    int QuadroX; ///< As asked for: -1 or 64 at the date line.
    int QuadroY;
    int TextureSet;
    std::string_view WorldArea;
    float QuadroCenterLatitude;
    float QuadroCenterLongitude;
    Rect QuadroCoords;    ///< x is longitude, y latitude.
    float LongitudeWidth; ///< Of a terrain tile here, metres.
    float LatitudeHeight; ///< The same.

    /// `settings` has a pixel for each quadro: red is its texture set and green its area.
    KW_WorldPart(int quadroX, int quadroY, const Image& settings);

    /// Empty for an unknown code.
    static std::string_view GetWorldArea(int worldAreaCode);

    /// Longitude 180 counts as -180.
    bool Contains(const KW_Coordinate& place) const;
    /// Read when first asked for.
    const std::vector<std::shared_ptr<KW_Waypoint>>& GetWaypoints();

private:
    int column; ///< Wrapped into the grid.
    std::optional<std::vector<std::shared_ptr<KW_Waypoint>>> waypoints;
};

} // namespace torvane

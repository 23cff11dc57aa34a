/*
 * Works out at construction what follows from a quadro's place in the grid and its settings pixel;
 * the waypoints alone wait until they are first asked for. Grid lookups go by the wrapped column.
 */
#include "world/KW_WorldPart.h"

#include "world/KW_Main.h"
#include "world/WorldGrid.h"

namespace torvane {

KW_WorldPart::KW_WorldPart(int quadroX, int quadroY, const Image& settings)
    : QuadroX(quadroX), QuadroY(quadroY), column(WorldGrid::WrapColumn(quadroX)) {
    QuadroCenterLatitude = WorldGrid::CalculateLatitudeFromPixel((float(quadroY) + 0.5f) * WorldGrid::QuadroPixels);
    // Half a quadro is added to reach the middle: column 0 gives pixel 128 and longitude
    // -177.1875, and so does QuadroX 64, which wraps to it.
    QuadroCenterLongitude = WorldGrid::CalculateLongitudeFromPixel((float(column) + 0.5f) * WorldGrid::QuadroPixels);
    QuadroCoords = KW_Coordinate::GetArea(KW_Coordinate::OfQuadro(column, quadroY),
                                          KW_Coordinate::OfQuadro(column + 1, quadroY + 1));
    // Mercator stretches the ground away from the equator, so a tile covers less of it there: at
    // latitude 60, half of EquatorTileSize.
    LongitudeWidth = LatitudeHeight = CosDeg(QuadroCenterLatitude) * EquatorTileSize;
    TextureSet = settings.At(column, quadroY).r;
    WorldArea = GetWorldArea(settings.At(column, quadroY).g);
}

std::string_view KW_WorldPart::GetWorldArea(int worldAreaCode) {
    constexpr std::string_view Areas[] = {"Artic",   "Pacific Ocean", "Antartica", "Atlantic Ocean", "Indian Ocean",
                                          "America", "Europe",        "Asia",      "Australia",      "Africa"};
    return worldAreaCode >= 0 && worldAreaCode < std::ssize(Areas) ? Areas[worldAreaCode] : "";
}

bool KW_WorldPart::Contains(const KW_Coordinate& place) const {
    return QuadroCoords.Contains({place.Longitude == 180 ? -180 : place.Longitude, place.Latitude});
}

const std::vector<std::shared_ptr<KW_Waypoint>>& KW_WorldPart::GetWaypoints() {
    // An empty list counts as loaded, so a quadro without waypoints is read only once.
    if (!waypoints) waypoints = KW_Main::LoadWaypoints(column, QuadroY);
    return *waypoints;
}

} // namespace torvane

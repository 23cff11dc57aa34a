/*
 * Converts places between degrees and quadros of the world grid, measures distances and bearings
 * on a spherical earth, and formats coordinates as text. The other measurements in metres build on
 * the subtraction operator, which gives kilometres.
 */
#include "world/KW_Coordinate.h"

#include "engine/core/Culture.h"
#include "world/KW_WorldManager.h"
#include "world/WorldGrid.h"

namespace torvane {

namespace {

std::string JoinDegrees(const KW_Coordinate& place, const char* separator) {
    const Culture& culture = Culture::OfDevice();
    return culture.Format(place.Latitude, "0.0000") + separator + culture.Format(place.Longitude, "0.0000");
}

// The sign becomes a letter, so -33.86 with N and S gives "33.9S". Zero is not above zero and
// takes the second letter.
std::string WithHemisphere(float degrees, char positive, char negative) {
    return Culture().Format(std::abs(degrees), "0.0") + (degrees > 0 ? positive : negative);
}

} // namespace

KW_Coordinate KW_Coordinate::OfQuadro(int quadroX, int quadroY) {
    return {quadroX * WorldGrid::QuadroDegrees - 180,
            WorldGrid::CalculateLatitudeFromPixel(quadroY * WorldGrid::QuadroPixels)};
}

// Shifting by 180 keeps the value from going negative, so the cast rounds down: with 64 columns of
// 5.625 degrees, longitude 10.8885 gives 33.9 and column 33.
int KW_Coordinate::QuadroX() const {
    return static_cast<int>((Longitude + 180) / WorldGrid::QuadroDegrees);
}

int KW_Coordinate::QuadroY() const {
    // The poles themselves have no row.
    constexpr float LastLatitude = 89.9f;
    const float y = WorldGrid::CalculatePixelFromLatitude(Clamp(Latitude, -LastLatitude, LastLatitude));
    return static_cast<int>(y / WorldGrid::QuadroPixels);
}

float KW_Coordinate::Distance() const {
    constexpr float WithoutWorld = 100000;
    const KW_WorldManager* world = KW_WorldManager::instance;
    return world ? (*this - world->CurrentCoordinate()) * 1000 : WithoutWorld;
}

// Haversine formula. On the equator, places 90 degrees apart have a half angle of 45, a haversine
// of 0.5 and a distance of about 10,008 km. The squared sine also makes longitudes 179 and -179
// come out 2 degrees apart, without any wrapping.
float operator-(const KW_Coordinate& start, const KW_Coordinate& end) {
    const Vec2 half = (end.Coordinate() - start.Coordinate()) / 2.0f;
    // Rounding can carry the haversine past 1 between antipodes.
    const float haversine =
        Clamp01(Square(SinDeg(half.y)) + CosDeg(start.Latitude) * CosDeg(end.Latitude) * Square(SinDeg(half.x)));
    return 2 * std::atan2(std::sqrt(haversine), std::sqrt(1 - haversine)) * KW_Coordinate::EarthRadiusKm;
}

Rect KW_Coordinate::GetArea(const KW_Coordinate& start, const KW_Coordinate& end) {
    return {glm::min(start.Coordinate(), end.Coordinate()), glm::abs(end.Coordinate() - start.Coordinate())};
}

// The arguments of atan2 are east, then north, so that 0 is north and the angle grows clockwise:
// from the equator, a place due east gives 90 and one due west -90.
float KW_Coordinate::TargetHeading(const KW_Coordinate& from, const KW_Coordinate& to) {
    const float across = to.Longitude - from.Longitude;
    const float east = SinDeg(across) * CosDeg(to.Latitude);
    const float north =
        CosDeg(from.Latitude) * SinDeg(to.Latitude) - SinDeg(from.Latitude) * CosDeg(to.Latitude) * CosDeg(across);
    return std::atan2(east, north) * RadToDeg;
}

std::string KW_Coordinate::ToString() const {
    return JoinDegrees(*this, ",");
}

std::string KW_Coordinate::ToDecimalGradeString() const {
    return JoinDegrees(*this, ", ");
}

std::string KW_Coordinate::FormatCoordinate(float latitude, float longitude) {
    return WithHemisphere(latitude, 'N', 'S') + ' ' + WithHemisphere(longitude, 'E', 'W');
}

} // namespace torvane

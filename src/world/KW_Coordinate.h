#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace torvane {

/// A place on the globe, in degrees, north and east positive. Constructors and vectors put the longitude first.
class KW_Coordinate {
public:
    static constexpr float EarthRadiusKm = 6371;

    float Latitude = 0;
    float Longitude = 0;

    KW_Coordinate() = default;
    KW_Coordinate(float longitude, float latitude) : Latitude(latitude), Longitude(longitude) {}
    explicit KW_Coordinate(Vec2 coordinate) : KW_Coordinate(coordinate.x, coordinate.y) {}
    /// The south-west corner of a quadro of the world grid.
    static KW_Coordinate OfQuadro(int quadroX, int quadroY);

    Vec2 Coordinate() const { return {Longitude, Latitude}; }
    void SetCoordinate(Vec2 coordinate) { *this = KW_Coordinate(coordinate); }
    /// Longitude 180 gives column 64, which the caller wraps.
    int QuadroX() const;
    int QuadroY() const;

    /// Metres from the world manager's current position; 100 km in a scene that has none.
    float Distance() const;
    /// Great-circle distance in kilometres.
    friend float operator-(const KW_Coordinate& start, const KW_Coordinate& end);
    /// The rectangle that two places span: x is longitude, y latitude.
    static Rect GetArea(const KW_Coordinate& start, const KW_Coordinate& end);
    /// Initial great-circle bearing, -180..180.
    static float TargetHeading(const KW_Coordinate& from, const KW_Coordinate& to);

    /// "45.3957,10.8885" and "45.3957, 10.8885", in the device's number format.
    std::string ToString() const;
    std::string ToDecimalGradeString() const;
    /// "33.9S 151.2E".
    static std::string FormatCoordinate(float latitude, float longitude);
};

} // namespace torvane

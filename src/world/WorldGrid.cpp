/*
 * Converts between degrees and grid pixels, in both directions: longitude is linear, latitude
 * follows the Mercator curve.
 */
#include "world/WorldGrid.h"

#include "engine/core/Maths.h"

namespace torvane::WorldGrid {

namespace {

constexpr double PixelsPerMercatorUnit = 2607.594515054685;

} // namespace

float CalculatePixelFromLongitude(float longitude) {
    return (longitude + 180) / 360 * Width;
}

float CalculatePixelFromLatitude(float latitude) {
    // This is 0 at the equator, which gives EquatorRow, and grows without bound towards the poles,
    // where the cosine vanishes.
    const float ordinate = std::log((1 + SinDeg(latitude)) / CosDeg(latitude));
    return ordinate * static_cast<float>(PixelsPerMercatorUnit) + EquatorRow;
}

float CalculateLatitudeFromPixel(float y) {
    // The hyperbolic tangent undoes the logarithm and gives the sine of the latitude.
    return std::asin(static_cast<float>(std::tanh((y - EquatorRow) / PixelsPerMercatorUnit))) * 180 / Pi;
}

float CalculateLongitudeFromPixel(float x) {
    const float longitude = UnwrappedLongitudeFromPixel(x);
    // Pixel 16640 gives 185.625, which becomes -174.375.
    return longitude > 180 ? longitude - 360 : longitude < -180 ? longitude + 360 : longitude;
}

float UnwrappedLongitudeFromPixel(float x) {
    return x / Width * 360 - 180;
}

} // namespace torvane::WorldGrid

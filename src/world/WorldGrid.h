#pragma once

namespace torvane {

/// The Mercator raster on which the world's heights, tiles and waypoint files are laid out. Pixel x is 0 at longitude
/// -180; pixel y grows northward and covers 75.497 degrees on either side of the equator.
namespace WorldGrid {

constexpr int Width = 16384;
constexpr int EquatorRow = 5376;
constexpr int Height = 2 * EquatorRow;
/// A quadro is one square of the grid.
constexpr int QuadroPixels = 256;
constexpr int QuadroColumns = Width / QuadroPixels;
constexpr int QuadroRows = Height / QuadroPixels;
constexpr float QuadroDegrees = 360.0f / QuadroColumns;

/// Brings a column of quadros that lies beyond the date line back onto the grid.
constexpr int WrapColumn(int quadroX) {
    return (quadroX % QuadroColumns + QuadroColumns) % QuadroColumns;
}

float CalculatePixelFromLongitude(float longitude);
float CalculatePixelFromLatitude(float latitude);
float CalculateLatitudeFromPixel(float y);
/// Brought once into -180..180.
float CalculateLongitudeFromPixel(float x);
/// Runs on past the date line, so that a tile's edges stay in order.
float UnwrappedLongitudeFromPixel(float x);

} // namespace WorldGrid

} // namespace torvane

#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace torvane::baker {

using Point = glm::dvec2;

/// A place on the globe, in degrees.
struct Place {
    double Latitude = 0;
    double Longitude = 0;
};

// The world's Mercator grid. Columns count from 180° W and rows from the south; a pixel's centre lies at +0.5.
constexpr int QuadroSize = 256;
constexpr int QuadroColumns = 64;
constexpr int QuadroRows = 42;
constexpr int GridWidth = QuadroColumns * QuadroSize;
constexpr int GridHeight = QuadroRows * QuadroSize;
constexpr double PixelsPerRadian = 2607.594515054685;
constexpr double MetresPerDegree = 111132.95;
constexpr double HighestLatitude = 75;

inline Point ToPixel(Place place) {
    return {(place.Longitude + 180) / 360 * GridWidth,
            GridHeight / 2.0 + std::asinh(std::tan(glm::radians(place.Latitude))) * PixelsPerRadian};
}

inline Place ToPlace(Point pixel) {
    return {glm::degrees(std::atan(std::sinh((pixel.y - GridHeight / 2.0) / PixelsPerRadian))),
            pixel.x / GridWidth * 360 - 180};
}

inline double MetresPerPixel(double latitude) {
    return MetresPerDegree * 360 / GridWidth * std::cos(glm::radians(latitude));
}

/// Metres east and north from `origin` to a place close to it.
inline Point MetresFrom(Place origin, Place place) {
    const double latitude = glm::radians(origin.Latitude);
    return {std::remainder(place.Longitude - origin.Longitude, 360) * MetresPerDegree * std::cos(latitude),
            (place.Latitude - origin.Latitude) * (MetresPerDegree - 559.822 * std::cos(2 * latitude))};
}

/// A raster that wraps from east to west and repeats its first and last rows beyond them.
template <typename T>
class Raster {
public:
    Raster(int width, int height) : width(width), height(height), cells(size_t(width) * height) {}

    int Width() const { return width; }
    int Height() const { return height; }
    T& operator()(int x, int y) { return cells[Index(x, y)]; }
    const T& operator()(int x, int y) const { return cells[Index(x, y)]; }
    T& operator[](glm::ivec2 at) { return (*this)(at.x, at.y); }
    const T& operator[](glm::ivec2 at) const { return (*this)(at.x, at.y); }
    T* Data() { return cells.data(); }
    const T* Data() const { return cells.data(); }

private:
    size_t Index(int x, int y) const {
        if (x < 0) x += width;
        else if (x >= width) x -= width;
        return size_t(std::clamp(y, 0, height - 1)) * width + x;
    }

    int width;
    int height;
    std::vector<T> cells;
};

} // namespace torvane::baker

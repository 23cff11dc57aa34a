#pragma once

#include "engine/core/Data.h"

namespace torvane {

/// The colours of the sky and its light at one moment.
struct SkyColors {
    Color Zenith, Horizon, Glow, Light, Ambient, Cloud, Shade;

    /// Under weather: `greyness` 0..1 takes the colour out, `brightness` is that of the clouds.
    SkyColors Dulled(float greyness, float brightness) const;
};

/// The colours of a clear sky through the day.
class SkyPalette {
public:
    /// From a list like "colors" in sky/day.yaml.
    explicit SkyPalette(const Data& list);

    SkyColors At(float sunElevation) const;

private:
    struct Row {
        float Elevation;
        SkyColors Colors;
    };
    std::vector<Row> rows;
};

} // namespace torvane

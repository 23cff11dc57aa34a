#pragma once

#include "Sources.h"

namespace torvane::baker {

/// The measured height of the land, thirty samples to the degree. Sea floors read as zero.
class Elevation {
public:
    explicit Elevation(const Sources& sources);

    /// Metres above the sea.
    double At(Place place) const;

private:
    void Restore();

    Raster<float> metres;
};

} // namespace torvane::baker

#pragma once

#include "Sources.h"

namespace torvane::baker {

/// A summit that the source has flattened, and the height it is taken to stand at.
struct Summit {
    Place Top;     ///< The centre of the sample that holds it.
    double Metres; ///< Above the sea.
};

/// The measured height of the land, thirty samples to the degree. Sea floors read as zero.
class Elevation {
public:
    explicit Elevation(const Sources& sources);

    /// Metres above the sea of the land's shape, with the valleys of rugged ranges deepened.
    double At(Place place) const;
    /// Metres above the sea as the samples have it: the surface of water lies at it.
    double MeanAt(Place place) const;
    /// The summits and the crests of ridges that stand higher than the samples around them show.
    const std::vector<Summit>& Summits() const { return summits; }

private:
    void Restore();
    void FindSummits();
    void DeepenValleys();

    Raster<float> metres;
    Raster<float> shaped;
    std::vector<Summit> summits;
};

} // namespace torvane::baker

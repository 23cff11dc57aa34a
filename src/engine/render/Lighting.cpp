/*
 * Thins the fog with height and holds the one lighting state that all callers share.
 */
#include "engine/render/Lighting.h"

namespace torvane {

float Lighting::DensityFrom(float height) const {
    constexpr float HalvingHeight = 2500;
    // FogDensity halves at 2500 m and falls to a third at 5000 m; heights below zero count as
    // zero.
    return FogDensity / (1 + std::max(height, 0.0f) / HalvingHeight) + Mist;
}

Lighting& Lighting::Current() {
    static Lighting lighting;
    return lighting;
}

} // namespace torvane

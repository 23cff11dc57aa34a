/*
 * Builds particle speed and size curves whose lines hold relative values, while the multiplier
 * carries the common scale back in.
 */
#include "game/meshes/ParticleCurves.h"

#include "engine/core/Maths.h"

namespace torvane {

namespace {

bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1.0f});
}

ParticleCurve::Line Scaling(float atBirth, float factor) {
    return {atBirth, atBirth * factor};
}

} // namespace

ParticleCurve ApplyDampen(float speed, float dampen) {
    if (Approximately(speed, 0) || Approximately(dampen, 0)) return {};
    return {Scaling(1, dampen), Scaling(1, dampen), speed};
}

ParticleCurve ApplyDampen(float minSpeed, float maxSpeed, float dampen) {
    if (Approximately(minSpeed, maxSpeed) || Approximately(dampen, 0)) return {};
    // Speeds 2 and 4 with a dampen of 0.5 give a scale of 4 and lines from 0.5 to 0.25 and from 1
    // to 0.5.
    const float scale = std::abs(maxSpeed != 0 ? maxSpeed : minSpeed);
    return {Scaling(minSpeed / scale, dampen), Scaling(maxSpeed / scale, dampen), scale};
}

ParticleCurve GenerateSizeGrowCurve(float sizeGrow, float minTime, float maxTime) {
    if (sizeGrow <= 0) {
        // With -0.25 and lives of 1 to 2 seconds the exponent is 0.5, so the lines end at 0.5 and
        // 0.25.
        const float shortestLife = Approximately(minTime, maxTime) ? 1 : minTime / maxTime;
        return {Scaling(1, std::pow(-sizeGrow, shortestLife)), Scaling(1, -sizeGrow), 1};
    }
    // Growth 1 over 1 to 2 seconds gives 2 and 4, so both lines start at 0.25 and end at 0.5 and
    // 1.
    const float least = std::pow(1 + sizeGrow, minTime), most = std::pow(1 + sizeGrow, maxTime);
    return {Scaling(1 / most, least), Scaling(1 / most, most), most};
}

} // namespace torvane

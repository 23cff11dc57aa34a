#pragma once

namespace torvane {

/// A value over a particle's life. Each particle draws its own line between `Min` and `Max`, scaled by `Multiplier`.
struct ParticleCurve {
    struct Line {
        float AtBirth = 1, AtDeath = 1;
    };
    Line Min, Max;
    float Multiplier = 0;
};

/// A speed, or one drawn between two, of which the share `dampen` is left at death.
ParticleCurve ApplyDampen(float speed, float dampen);
ParticleCurve ApplyDampen(float minSpeed, float maxSpeed, float dampen);
/// The size of particles that live between two times: it grows by the share `sizeGrow` a second or, when that is
/// negative, shrinks to that share over the longest life.
ParticleCurve GenerateSizeGrowCurve(float sizeGrow, float minTime, float maxTime);

} // namespace torvane

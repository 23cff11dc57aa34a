/*
 * Holds a random gust until its time runs out, and sums the gusts into a drift.
 */
#include "aircraft/AircraftGusts.h"

#include "engine/core/Random.h"

namespace torvane {

void AircraftGusts::Update(float longest, float strength, float dt) {
    if (raffica > 0) {
        raffica -= dt;
    } else {
        // Drawn before the sum below, so a new gust counts at once.
        raffica = Random::Value() * longest;
        deltaX = Random::Range(-1.0f, 1.0f) * strength;
        deltaY = Random::Range(-1.0f, 1.0f) * strength;
    }

    if (resetTime <= 0) {
        resetTime = DriftSeconds;
        deltaXX = deltaYY = 0;
    } else {
        resetTime -= dt;
        deltaXX += deltaX;
        deltaYY += deltaY;
    }
}

} // namespace torvane

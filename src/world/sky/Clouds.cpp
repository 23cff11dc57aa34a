/*
 * Draws a random count from limits scaled by the weather's density, then places that many clouds
 * as children, level with the object.
 */
#include "world/sky/Clouds.h"

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "navigation/KW_WeatherSet.h"

namespace torvane {

void Clouds::OnStart() {
    const float density = KW_WeatherSet::instance ? KW_WeatherSet::instance->cloudDensity : 0;
    // The added one leaves a cloud even at density 0; at 0.5 the default limits become 10 and 15.
    const int count = Random::Range(RoundToInt(density * min), RoundToInt(density * max)) + 1;
    for (int i = 0; i < count; ++i) {
        const Vec3 offset{Random::Range(-range, range), 0, Random::Range(-range, range)};
        Scene::Instantiate("kworld/scene/cloud", &Object()).SetLocalPosition(offset);
    }
}

} // namespace torvane

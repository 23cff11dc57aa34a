/*
 * Empties the parent and strews clouds at random over a rectangle in its local space, their number
 * scaled by the weather's cloud density.
 */
#include "world/terrain/ScatterClouds.h"

#include "engine/core/Random.h"
#include "navigation/KW_WeatherSet.h"
#include "world/TryInstantiate.h"

namespace torvane {

void ScatterClouds(SceneObject& parent, float fewest, float most, const Rect& area, float height) {
    parent.DestroyChildren();
    const float density = KW_WeatherSet::instance->cloudDensity;
    // Counting down through 0 makes one cloud more than was drawn.
    for (int left = Random::Range(RoundToInt(fewest * density), RoundToInt(most * density)); left >= 0; --left) {
        const Vec2 place = area.Min + area.Size * Vec2{Random::Value(), Random::Value()};
        TryInstantiate("kworld/scene/cloud", parent, parent.TransformPoint({place.x, height, place.y}));
    }
}

} // namespace torvane

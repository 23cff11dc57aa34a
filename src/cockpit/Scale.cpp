/*
 * Multiplies the particle sizes of a list of effects by a factor, starting from the sizes noted on
 * the first call, so that repeated calls do not compound.
 */
#include "cockpit/Scale.h"

#include "engine/scene/SceneObject.h"

#include <utility>

namespace torvane {

void Scale::UpdateScale() {
    if (std::exchange(firstUpdate, false))
        for (const Handle<ParticleSystem>& system : particleSistems) {
            // An empty handle still takes a slot, which keeps the indexes of the lists aligned.
            sizes.push_back(system ? system->Style.Size : Spread());
            startSpeeds.push_back(system ? system->Style.Speed : Spread());
        }
    for (size_t i = 0; i < particleSistems.size(); ++i) {
        ParticleSystem* system = particleSistems[i];
        if (!system) continue;
        system->Style.Size = {scale * sizes[i].Min, scale * sizes[i].Max};
        system->Style.Speed = startSpeeds[i];
    }
}

} // namespace torvane

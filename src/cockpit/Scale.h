#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace torvane {

/// Sizes particle effects up or down from what they were made with.
class Scale : public Behaviour {
public:
    std::vector<Handle<ParticleSystem>> particleSistems;
    float scale = 1;

    void UpdateScale();

private:
    std::vector<Spread> sizes, startSpeeds;
    bool firstUpdate = true;
};

} // namespace torvane

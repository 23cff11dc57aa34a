#pragma once

#include "engine/scene/Behaviour.h"

namespace torvane {

/// Streams the flames of the particle system beside it back with the airspeed.
class EngineFire : public Behaviour {
public:
    void OnFrame(float dt) override;
};

} // namespace torvane

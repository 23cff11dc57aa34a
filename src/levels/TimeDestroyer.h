#pragma once

#include "engine/scene/Behaviour.h"

namespace torvane {

/// Removes its object after a delay of game time.
class TimeDestroyer : public Behaviour {
public:
    float Delay = 0;
    std::function<void()> Destroyed;

    void OnStep(float dt) override;
};

} // namespace torvane

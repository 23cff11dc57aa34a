#pragma once

#include "engine/scene/Behaviour.h"

namespace torvane {

/// Plays its object's sound once for each passage through the speed of sound.
class SonicBoom : public Behaviour {
public:
    /// This passage has had its boom. It starts set, so a flight that begins supersonic is silent.
    bool Match1 = true;

    void OnStep(float dt) override;
};

} // namespace torvane

#pragma once

#include "engine/scene/Behaviour.h"

namespace torvane {

class AudioSource;

/// The layers over the turbine's sound: the afterburner's roar, and the wind that rises with speed.
class EngineRoar : public Behaviour {
public:
    Handle<AudioSource> Afterburner, Wind; ///< Loops that always play; the first may be empty.

    void OnFrame(float dt) override;
};

} // namespace torvane

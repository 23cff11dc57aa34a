#pragma once

#include "engine/scene/Behaviour.h"

namespace torvane {

/// One flash in a chain of running lights: it shows its object's `Halo` for a moment and then triggers the next.
class LightSequence : public Behaviour {
public:
    bool First = false;       ///< Starts the chain when enabled.
    float LightTime = 0.1f;   ///< Seconds lit.
    float LightDelay = 0.05f; ///< Seconds from the trigger to the flash.
    Handle<LightSequence> NextLight;

    void SetOn();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowHalo(bool shown);
};

} // namespace torvane

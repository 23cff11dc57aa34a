#pragma once

#include "engine/scene/Behaviour.h"

namespace torvane {

/// A behaviour that refreshes on a timer of game time: as soon as it is enabled, and then at a steady period.
class UpdateEveryBase : public Behaviour {
public:
    float updateEvery = 0.2f; ///< Seconds.

    virtual void UpdateEvery() {}

    void OnEnable() override {
        CallEvery("UpdateEvery", 0, updateEvery, [this] { UpdateEvery(); });
    }
    void OnDisable() override { CancelCall("UpdateEvery"); }
};

} // namespace torvane

#pragma once

#include "engine/scene/Behaviour.h"

#include <vector>

namespace torvane {

class Engine;

/// The engines below its object, from left to right. With none, everything reads 0.
class EnginesManager : public Behaviour {
public:
    struct EnginePowerResult {
        float powerFactor = 0;  ///< The mean output, 0..1.
        float powerBalance = 0; ///< Positive when the right side gives more.
    };

    std::vector<Handle<Engine>> engines;

    void OnCreate() override;

    /// Null for an engine that the type lacks.
    Engine* operator[](int key) const;
    EnginePowerResult getPowerFactor() const;
    float getAveragePowerRequested() const;
    void setAveragePowerRequested(float requestPower);
};

} // namespace torvane

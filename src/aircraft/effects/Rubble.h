#pragma once

#include "engine/render/ParticleSystem.h"

namespace torvane {

/// Throws a handful of debris when it first runs.
class RubbleCreater : public Behaviour {
public:
    /// The path of a template with a rigid body.
    std::string bits;
    float vel = 3, up = 3; ///< The most speed sideways and upwards, in m/s.
    int amount = 15, amountRandom = 5;
    /// Throws every piece upwards.
    bool useUp = false;

    void OnStart() override;
};

/// Lets a piece of debris smoke for `time` seconds, and removes it `maxTime` later.
class DestroyRubble : public Behaviour {
public:
    float time = 0, maxTime = 3;
    std::vector<Handle<ParticleSystem>> particleSistems;

    void OnStart() override { StartRoutine(BurnOut()); }

private:
    Routine BurnOut();
};

} // namespace torvane

#pragma once

#include "engine/scene/Behaviour.h"

namespace torvane {

/// The probe's trigger: starts a refuelling when it meets a tanker's "RefuelTrigger" slowly enough.
class Refuel : public Behaviour {
public:
    static constexpr float MaxContactSpeed = 150; ///< m/s

    void OnTriggerEnter(Collider& other) override;
};

} // namespace torvane

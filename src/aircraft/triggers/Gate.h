#pragma once

#include "engine/scene/Behaviour.h"

namespace torvane {

/// A gate to fly through, beside a trigger collider tagged "Trajectory". It completes the gate step that names it.
class Gate : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace torvane

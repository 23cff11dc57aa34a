#pragma once

#include "engine/scene/Behaviour.h"

namespace torvane {

/// Returns to the menu as soon as it starts. What the scene held is let go with it: shared resources go with their last
/// owner, so there is nothing left to collect first.
class back : public Behaviour {
public:
    void OnStart() override;
};

} // namespace torvane

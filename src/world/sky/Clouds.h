#pragma once

#include "engine/scene/Behaviour.h"

namespace torvane {

/// Scatters heaps of cloud around its object at the start, the more the denser the weather's clouds.
class Clouds : public Behaviour {
public:
    int min = 20, max = 30; ///< At full density.
    float range = 30000;    ///< Metres to each side.

    void OnStart() override;
};

} // namespace torvane

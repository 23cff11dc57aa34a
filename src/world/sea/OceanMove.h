#pragma once

#include "engine/scene/Behaviour.h"

namespace torvane {

/// Keeps the sea's colliders under the aircraft. It moves in long strides, so that the water stands still under wheels.
class OceanMove : public Behaviour {
public:
    static constexpr float Stride = 1000; ///< Metres.

    /// A crash lowers the first to let the wreck sink, and the second, which wheels meet, goes down with it.
    Handle<Collider> Water, Surface;

    void OnFrame(float dt) override;
};

} // namespace torvane

#pragma once

#include "engine/render/Renderer.h"

namespace torvane {

/// A heap of cloud about 3 km across with its flat base at its object, made of puffs that face the camera and melt
/// away as it comes near. It takes the sky's colours.
class CloudHeap : public Renderer {
public:
    void Submit(DrawList& list) override;
};

} // namespace torvane

#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/scene/Layers.h"

namespace torvane {

/// The dust that a hovering jet blows off the ground below it: wider and fainter the higher it is.
class VerticalDust : public Behaviour {
public:
    LayerMask layermask = MaskOf(Layers::Carrier, Layers::Ground);

    void OnFrame(float dt) override;

private:
    void SettleOnGround();
};

} // namespace torvane

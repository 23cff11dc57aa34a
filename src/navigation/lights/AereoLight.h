#pragma once

#include "engine/render/Halo.h"
#include "engine/scene/SceneObject.h"
#include "game/UpdateEveryBase.h"

namespace torvane {

/// Keeps its object's lamp at the colour and the intensity of another.
class AereoLight : public UpdateEveryBase {
public:
    Handle<Halo> referenceLight;

    void OnCreate() override { thisLight = Object().Get<Halo>(); }
    void UpdateEvery() override {
        thisLight->Tint = referenceLight->Tint;
        thisLight->Intensity = referenceLight->Intensity;
    }

private:
    Handle<Halo> thisLight;
};

} // namespace torvane

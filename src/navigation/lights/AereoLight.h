#pragma once

#include "engine/core/Handle.h"
#include "game/scene/UpdateEveryBase.h"

namespace torvane {

class Halo;

/// Keeps its object's lamp at the colour and the intensity of another, refreshed on the base's period of game time.
class AereoLight : public UpdateEveryBase {
public:
    Handle<Halo> referenceLight;

    void OnCreate() override;
    void UpdateEvery() override;

private:
    Handle<Halo> thisLight;
};

} // namespace torvane

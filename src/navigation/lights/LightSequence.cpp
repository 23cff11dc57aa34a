#include "navigation/lights/LightSequence.h"

#include "engine/render/Halo.h"
#include "engine/scene/SceneObject.h"

namespace torvane {

void LightSequence::OnEnable() {
    if (First) SetOn();
}

// Left pending, the old flash would run on beside the new one that the next dusk starts.
void LightSequence::OnDisable() {
    CancelAllCalls();
    ShowHalo(false);
}

void LightSequence::SetOn() {
    CallAfter("setOn", LightDelay, [this] {
        ShowHalo(true);
        CallAfter("setOff", LightTime, [this] {
            ShowHalo(false);
            if (NextLight) NextLight->SetOn();
        });
    });
}

void LightSequence::ShowHalo(bool shown) {
    if (Halo* halo = Object().Get<Halo>()) halo->SetEnabled(shown);
}

} // namespace torvane

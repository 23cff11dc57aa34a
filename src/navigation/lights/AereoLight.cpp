/*
 * Finds its own halo once, on creation, and copies the reference halo's tint and intensity to it
 * at each update.
 */
#include "navigation/lights/AereoLight.h"

#include "engine/render/Halo.h"
#include "engine/scene/SceneObject.h"

namespace torvane {

void AereoLight::OnCreate() {
    thisLight = Object().Get<Halo>();
}

void AereoLight::UpdateEvery() {
    UpdateEveryBase::UpdateEvery();
    thisLight->Tint = referenceLight->Tint;
    thisLight->Intensity = referenceLight->Intensity;
}

} // namespace torvane

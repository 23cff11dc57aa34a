/*
 * Works out whether a group of lights is lit and applies that to its halo, its blinker and
 * everything below it, when it starts, when it is switched and when night changes.
 */
#include "navigation/lights/LightsGroup.h"

#include "engine/render/Halo.h"
#include "game/quality/QualitySet.h"
#include "navigation/KW_WeatherSet.h"
#include "navigation/lights/TimeLights.h"

namespace torvane {

namespace {

bool IsNight() {
    return KW_WeatherSet::instance && KW_WeatherSet::instance->isNight;
}

void SetDescendantsActive(SceneObject& object, bool active) {
    for (SceneObject* child : object.Children()) {
        SetDescendantsActive(*child, active);
        child->SetActive(active);
    }
}

} // namespace

void LightsGroup::OnStart() {
    if (KW_WeatherSet::instance) KW_WeatherSet::instance->lightsGroups.emplace_back(this);
    SetNight(IsNight());
}

void LightsGroup::SetOn(bool on) {
    ison = on;
    SetNight(IsNight());
}

void LightsGroup::SetNight(bool night) {
    const bool on = inverted ? !night : night && QualitySet::Lights >= LightQualityLevel && ison;
    if (Halo* halo = Object().Get<Halo>()) halo->SetEnabled(on);
    // Disabling the blinker stops its routines, which could otherwise switch its child back on in
    // a dark group.
    if (auto* blinker = Object().Get<TimeLights>()) blinker->SetEnabled(on);
    SetDescendantsActive(Object(), on);
}

} // namespace torvane

/*
 * Sizes, turns and labels the objects that stand for pins on the map. Each frame PinBase reads the
 * map camera's zoom, scales Main by it and sets zoomDetailed; the derived pins run that step
 * first, then limit the scale or choose which parts to show. SetMapPin ties an object to a pin and
 * may be called again with another one.
 */
#include "map/PinBase.h"

#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "map/MapManager.h"
#include "map/MapPin.h"

namespace torvane {

namespace {

void Show(const Handle<SceneObject>& part, bool on) {
    if (part) part->SetActive(on);
}

} // namespace

float PinBase::CurrentZoom() {
    // Without an active map the zoom counts as 1, which leaves Main at its natural scale.
    return MapManager::ActiveMapManager ? MapManager::ActiveMapManager->MapCamera().OrthographicSize : 1;
}

void PinBase::OnCreate() {
    if (Area) {
        if (AreaSize != 0) Area->SetLocalScale({AreaSize, AreaSize, 1});
        else Area->SetActive(false);
    }
    // The qualified call runs only the base step, giving the pin its size before the first frame
    // without entering a derived OnFrame.
    PinBase::OnFrame(0);
}

void PinBase::OnStart() {
    if (Main && mapPin) Main->SetEulerAngles({0, 0, -mapPin->Angle});
}

void PinBase::OnFrame(float /*dt*/) {
    const float z = CurrentZoom();
    if (Main) Main->SetLocalScale({z, z, 1});
    zoomDetailed = z <= ZoomDetailLimit;
}

void PinBase::SetMapPin(const std::shared_ptr<MapPin>& pin) {
    // Setting the same pin again changes nothing, so NameHidden survives it. A different pin must
    // not be null, as its texts are read at once.
    if (pin == mapPin) return;
    mapPin = pin;
    NameHidden = false;
    if (Title) Title->Text = pin->Title;
    if (Description) Description->Text = pin->Description;
    if (Area && pin->AreaSize != 0) {
        Area->SetActive(true);
        // The disc is drawn a fifth larger than the pin's area: 10 gives a scale of 12.
        Area->SetLocalScale({pin->AreaSize * 1.2f, pin->AreaSize * 1.2f, 1});
    }
    // A pooled object serves one pin after another: each takes its own heading.
    if (Main) Main->SetEulerAngles({0, 0, -pin->Angle});
}

void PinSelectable::SetSelected(bool value) {
    selected = value;
    Show(GoSelected, value);
    Show(GoNormal, !value);
}

void PinCity::OnFrame(float dt) {
    PinBase::OnFrame(dt);
    // This replaces the scale set by the base step. With the limit at 0.35, zoom 0.2 gives 0.2 and
    // zoom 0.5 gives 0.35, so the city shrinks on the screen as the view widens.
    const float size = std::min(ZoomDetailLimit, CurrentZoom());
    if (Main) Main->SetLocalScale({size, size, 1});
}

void PinSelection::OnFrame(float dt) {
    PinBase::OnFrame(dt);
    // Held between both limits: with 0.02 and 0.35, zoom 0.01 gives 0.02 and zoom 0.5 gives 0.35.
    const float size = std::max(std::min(ZoomDetailLimit, CurrentZoom()), ZoomDetailUpLimit);
    if (Main) Main->SetLocalScale({size, size, 1});
}

// Hides the near and far parts until ShowLook picks among them.
void PinScenarioObject::OnCreate() {
    PinBase::OnCreate();
    Show(GoNormal, false);
    if (Title) Title->Object().SetActive(false);
    if (Description) Description->Object().SetActive(false);
    Show(GoMini, false);
}

// Leaves out the base step, which would turn Main and the texts with it; only the looks are
// turned.
void PinScenarioObject::OnStart() {
    TurnLooks();
    ShowLook();
}

void PinScenarioObject::SetMapPin(const std::shared_ptr<MapPin>& pin) {
    PinBase::SetMapPin(pin);
    // Undoes the turn that the base call has just given Main, so that the angle is not applied
    // twice.
    if (Main) Main->SetLocalRotation({});
    TurnLooks();
}

void PinScenarioObject::TurnLooks() {
    if (!mapPin) return;
    for (const auto& look : {GoNormal, GoMini, GoSelected})
        if (look) look->SetLocalEulerAngles({0, 0, -mapPin->Angle});
}

void PinScenarioObject::OnFrame(float dt) {
    PinBase::OnFrame(dt);
    if (!selected) ShowLook();
}

void PinScenarioObject::SetSelected(bool value) {
    selected = value;
    if (!value) Show(GoSelected, false);
    ShowLook();
}

void PinScenarioObject::ShowLook() {
    // Selection overrides both distance and NameHidden. Unselected at zoom 0.5, with the limit at
    // 0.35, only GoMini shows. At 0.2 GoNormal shows, with its texts unless NameHidden is set.
    const bool near = zoomDetailed || selected, named = selected || (zoomDetailed && !NameHidden);
    Show(GoSelected, selected);
    Show(GoNormal, zoomDetailed && !selected);
    if (Title) Title->Object().SetActive(named);
    if (Description) Description->Object().SetActive(named);
    Show(GoMini, !near);
}

} // namespace torvane

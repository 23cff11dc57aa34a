/*
 * Shows the flight from above through a camera of its own, set over the aircraft when the view
 * opens. Opening also turns off the fog and hides the target marks. Closing undoes the camera and
 * the marks but not the fog, which comes back through Back, Resume or restore, so leaving the view
 * needs one of these as well as CloseView.
 */
#include "map/MenuViewMap.h"

#include "aircraft/Aircraft.h"
#include "cockpit/TargetMarks.h"
#include "controls/InputManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/ui/Sprite.h"
#include "levels/Level.h"
#include "menus/framework/MenuMaster.h"

namespace torvane {

void MenuViewMap::InitView() {
    if (MapCamera && Level::ActiveLevel && Level::ActiveLevel->ActiveAircraft) {
        const SceneObject& aircraft = Level::ActiveLevel->ActiveAircraft->Object();
        MapCamera->SetActive(true);
        const Vec3 at = aircraft.Position();
        MapCamera->SetPosition({at.x, MapCamera->Position().y, at.z});
        // The heading is negated for the sprite: an aircraft heading 90 gets a z angle of -90.
        if (SpriteAircraft) SpriteAircraft->Object().SetLocalEulerAngles({0, 0, -aircraft.EulerAngles().y});
    }
    // This happens even without a map camera or an active aircraft.
    Lighting::Current().Fog = false;
    // The marks are placed for the flight's camera, and would stand in the wrong places over the map.
    if (GUITargetMarks::instance) GUITargetMarks::instance->Object().SetActive(false);
    MenuView::InitView();
}

void MenuViewMap::CloseView() {
    if (MapCamera) MapCamera->SetActive(false);
    if (GUITargetMarks::instance) GUITargetMarks::instance->Object().SetActive(true);
    MenuView::CloseView();
}

void MenuViewMap::Back() {
    Lighting::Current().Fog = true;
    MenuMaster::instance->LoadView("Pause");
}

void MenuViewMap::Resume() {
    Lighting::Current().Fog = true;
    if (InputManager::ActiveInputManager) InputManager::ActiveInputManager->SetResumed();
}

// Brings back the fog alone, for a way out that runs neither Back nor Resume.
void MenuViewMap::restore() {
    Lighting::Current().Fog = true;
}

} // namespace torvane

/*
 * Turns the stand every frame and starts a delayed model load once its aircraft is chosen.
 */
#include "menus/home/AircraftMenu.h"

#include "game/Master.h"
#include "menus/home/AircraftHome.h"

namespace torvane {

void AircraftMenu::OnFrame(float dt) {
    if (Master::Aircraft == AircraftID && !loaded) {
        // Set before the wait, so that the frames during it start no second load.
        loaded = loading = true;
        ShowModelSpinner(true);
        StartRoutine(Load(), "Load");
    }
    Object().RotateLocal({0, DegreesPerSecond * dt, 0});
}

void AircraftMenu::OnDisable() {
    if (!std::exchange(loading, false)) return;
    StopRoutine("Load");
    // Reached only with a load pending, so a finished one is not repeated.
    loaded = false;
    ShowModelSpinner(false);
}

Routine AircraftMenu::Load() {
    co_await WaitSeconds(Delay);
    if (Container) LoadMenuModel(AircraftID, *Container);
    loading = false;
    ShowModelSpinner(false);
}

} // namespace torvane

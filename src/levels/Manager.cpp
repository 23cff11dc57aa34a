/*
 * Starts the flight scene by instantiating the selected level's template; the test entry and its
 * aircraft step in only when nothing has been selected.
 */
#include "levels/Manager.h"

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "levels/PlayBox.h"

namespace torvane {

void Manager::OnCreate() {
    if (!Master::SelectedPlayBox) {
        Master::SelectedPlayBox = PlayBox::Find(TestLevel);
        if (!TestAircraft.empty()) Master::Aircraft = TestAircraft;
    }
    // Set before the template is instantiated, so that the new level can already reach it.
    instance = this;
    Random::SeedFromClock();
    if (Master::SelectedPlayBox) Scene::Instantiate("Levels/" + Master::SelectedPlayBox->levelName);
}

} // namespace torvane

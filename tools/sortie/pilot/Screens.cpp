/*
 * Leaves the flight's screens by clicking scene buttons and tapping the pause key. Both share one
 * frame counter, which lets the first counted call act and then one in four.
 */
#include "sortie/pilot/Screens.h"

#include "controls/InputKeys.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/Master.h"

namespace torvane {

namespace {

constexpr int FramesPerPress = 4;

} // namespace

void Screens::LeaveBriefing() {
    Click("flight_start");
}

void Screens::LeaveFlight() {
    if (Master::Paused()) Click("flight_exit");
    else if (frames++ % FramesPerPress == 0) InputFeed::Tap(Input::KeysOf(Buttons::Pause).front());
}

void Screens::Click(std::string_view name) {
    const SceneObject* button = Scene::Find(name);
    // With no button the test stops early and the count stands still, so waiting for a screen uses
    // up no turns.
    if (!button || frames++ % FramesPerPress != 0) return;
    InputFeed::MoveMouse(Canvas::ToScreen(Vec2(button->Position())));
    InputFeed::SetMouseButton(MouseButton::Left, true);
    InputFeed::SetMouseButton(MouseButton::Left, false);
}

} // namespace torvane

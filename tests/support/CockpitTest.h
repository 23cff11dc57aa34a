#pragma once

#include "aircraft/Aircraft.h"
#include "controls/InputManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"
#include "game/Master.h"
#include "levels/Level.h"
#include "levels/PlayBox.h"
#include "menus/framework/MenuMaster.h"
#include "menus/framework/MenuView.h"
#include "support/GameTest.h"

namespace torvane {

/// A flight of the catalogue, worked by keys and mouse as a player would.
class CockpitTest : public GameTest {
protected:
    static constexpr std::string_view OnTheCatapult = "0126", InTheAir = "0127";

    using GameTest::GameTest;

    /// As far as the briefing.
    void Open(std::string_view entry, std::string_view aircraft = "F18") {
        Master::Aircraft = aircraft;
        Master::SelectedPlayBox = PlayBox::Find(entry);
        game.Enter(Master::SelectedPlayBox->sceneName());
        game.Advance(0.2f);
    }
    void Fly(std::string_view entry, std::string_view aircraft = "F18") {
        Open(entry, aircraft);
        Tap(Key::Return);
    }

    void Hold(Key key, float seconds) {
        InputFeed::SetKey(key, true);
        game.Advance(seconds);
        InputFeed::SetKey(key, false);
        game.Advance(0.1f);
    }
    void Tap(Key key) { Hold(key, 0.1f); }
    /// On the active object of this name or path.
    void Click(std::string_view path, float seconds = 0.1f) {
        const SceneObject* target = Scene::Find(path);
        ASSERT_TRUE(target) << path;
        InputFeed::MoveMouse(Pointer::ScreenPoint(*target));
        InputFeed::SetMouseButton(MouseButton::Left, true);
        game.Advance(seconds);
        InputFeed::SetMouseButton(MouseButton::Left, false);
        game.Advance(0.1f);
    }

    /// How far on the screen, in pixels at 720 rows, the end of a text lies above the top of the control named.
    static float RoomAbove(const Label& text, std::string_view control) {
        const SceneObject* below = Scene::Find(control);
        EXPECT_TRUE(below) << control;
        if (!below) return 0;
        const Rect rect = text.LocalRect();
        const float textEnd =
            Pointer::ScreenPoint(text.Object(), rect.Min + Vec2(0, rect.Size.y - text.PrintedSize().y)).y;
        const float controlTop = Pointer::ScreenPoint(*below, {0, below->Get<Widget>()->LocalRect().Max().y}).y;
        return (textEnd - controlTop) * 720 / Screen::Size().y;
    }

    /// Where a widget, or a label's text, lies on the screen.
    static Rect ScreenRect(const SceneObject& object) {
        const Widget& widget = *object.Get<Widget>();
        Rect local = widget.LocalRect();
        if (const auto* label = dynamic_cast<const Label*>(&widget))
            local = {-label->Pivot * label->PrintedSize(), label->PrintedSize()};
        const Vec2 a = Pointer::ScreenPoint(object, local.Min), b = Pointer::ScreenPoint(object, local.Max());
        return {glm::min(a, b), glm::abs(b - a)};
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.Min.x < b.Max().x && b.Min.x < a.Max().x && a.Min.y < b.Max().y && b.Min.y < a.Max().y;
    }

    static Level& TheLevel() { return *Level::ActiveLevel; }
    static Aircraft& Player() { return *TheLevel().ActiveAircraft; }
    static InputManager& Hub() { return *InputManager::ActiveInputManager; }
    static const std::string& ShownView() { return MenuMaster::instance->ActiveMenuView->Object().Name; }
};

} // namespace torvane

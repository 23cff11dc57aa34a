#pragma once

#include "engine/platform/Settings.h"
#include "game/Master.h"
#include "support/CockpitTest.h"

namespace torvane {

/// The menu, opened on one of its views, worked as a player works it.
class MenuScreenTest : public CockpitTest {
protected:
    void Open(std::string_view view) {
        Settings::SetString("TutorialOnStart", "0");
        Master::ActiveMenu = view;
        game.Enter("menu");
        game.Advance(1);
        ASSERT_EQ(Shown(), view);
    }
    /// Clicks, and waits for the cross-fade.
    void Choose(std::string_view path) {
        Click(path);
        game.Advance(1);
    }
    static std::string Shown() { return MenuMaster::instance->ActiveMenuView->Object().Name; }
    template <class View>
    static View& Screen() {
        return dynamic_cast<View&>(*MenuMaster::instance->ActiveMenuView);
    }
};

} // namespace torvane

/*
 * Shows one view of the game, saves a picture of it and returns 0, or throws when a menu view or
 * the button to press is not there. Run depends on its order: the display options are filled in
 * before the game is made, and the language and settings are stored before the scene is entered.
 * Show then lets the view run, and runs again after a button press, so that the picture holds the
 * result.
 */
#include "sortie/ScreenCommand.h"

#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/Master.h"
#include "game/quality/QualitySet.h"
#include "menus/framework/MenuMaster.h"
#include "sortie/ThrowawayGame.h"

#include <fmt/format.h>

#include <stdexcept>
#include <thread>

namespace torvane {

std::string ScreenCommand::SceneOf(std::string_view view) {
    // A misspelt name also ends up in the menu scene; the check in Run catches it, not this
    // method.
    if (view == "Intro") return "intro";
    if (view == "Consent") return "start";
    return "menu";
}

void ScreenCommand::Describe(OptionList& options) {
    options.Required("name", name, "The view, such as Home, Missions or Settings; Intro and Consent for the first two");
    options.Required("--out", out, "The picture to write");
    options.Optional("--language", language, "Such as german or japanese");
    options.Optional("--seconds", seconds, "How long the view is shown before the picture");
    options.Optional("--detail", detail, "Low, Medium or Full; the player's first detail level if not given");
    options.Optional("--panel", panel, "The tab that a view with tabs opens on, such as Audio on Settings");
    options.Optional("--server", server, "The game's server, such as one on this machine that serves damaged files");
    options.Optional("--press", press, "A button to press once the view is shown, such as tab_Leaderboards");
    options.Optional("--profile", profile, "A data folder of the game to show, whose settings the view may change");
    options.Size(display);
}

void ScreenCommand::Show(Runtime& game) const {
    if (server.empty()) {
        game.Advance(seconds);
        return;
    }
    // A server answers on the wall clock, so the frames keep to it.
    constexpr float Frame = 1.0f / 50;
    // Two seconds take about 100 passes. Each sleeps a whole frame on top of its work, so at least
    // as much real time passes as game time.
    for (float shown = 0; shown < seconds; shown += Frame) {
        game.Advance(Frame);
        std::this_thread::sleep_for(std::chrono::duration<float>(Frame));
    }
}

int ScreenCommand::Run() {
    display.DataFolder = profile;
    display.Server = server;
    ThrowawayGame game(display);
    Master::SetLanguage(language);
    if (!detail.empty()) {
        // Full is stored as "Details Full". Init follows the write, so that it runs with the new
        // level in place; an empty option leaves the stored level alone.
        Settings::SetString("DetailLevel", fmt::format("Details {}", detail));
        QualitySet::Init();
    }
    if (!panel.empty()) Settings::SetString("LastSettings", panel);
    const std::string scene = SceneOf(name);
    if (scene == "start") {
        // Terms that ask for consent, in every language's keys.
        Settings::SetString("PRIVACY_SHOW", "YES");
        Settings::SetString("PRIVACY_REMOTE_VER", "1");
        for (const char* code : {"EN", "DE", "FR", "ES", "IT", "PT", "RU", "JP", "KR", "ZH"}) {
            Settings::SetString(fmt::format("PRIVACY_TITLE_{}", code), "Privacy");
            Settings::SetString(fmt::format("PRIVACY_TEXT_{}", code),
                                "The game keeps your records on this computer and sends nothing anywhere.");
            Settings::SetString(fmt::format("PRIVACY_LINK_LABEL_{}", code), "Read the terms");
            Settings::SetString(fmt::format("PRIVACY_ACCEPT_LABEL_{}", code), "Accept");
        }
    } else if (scene == "menu") {
        // Set before Enter, as the scene chooses its first view from it.
        Master::ActiveMenu = name;
    }
    game.Enter(scene);
    Show(game);
    if (scene == "menu") {
        const MenuMaster* menus = MenuMaster::instance.Get();
        // Compared only after the view has had its time, so one that has given way to another by
        // then fails too. The intro and consent scenes have no such check.
        if (!menus || !menus->ActiveMenuView || menus->ActiveMenuView->Object().Name != name)
            throw std::runtime_error(fmt::format("the menu has no view {}", name));
    }
    if (!press.empty()) {
        // A missing object and an object without a Button end in the same error. The click handler
        // is called directly, so no pointer has to hit the button. With 2 seconds asked for, the
        // picture then comes after about 4.
        Button* button = Scene::Find(press) ? Scene::Find(press)->Get<Button>() : nullptr;
        if (!button) throw std::runtime_error(fmt::format("the view shows no button {}", press));
        button->OnClick();
        Show(game);
    }
    game.Capture().SavePng(out);
    return 0;
}

} // namespace torvane

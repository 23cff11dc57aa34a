#include "sortie/ScreenCommand.h"

#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/Master.h"
#include "game/QualitySet.h"
#include "menus/framework/MenuMaster.h"
#include "sortie/ThrowawayGame.h"

#include <fmt/format.h>

#include <stdexcept>

namespace torvane {

std::string ScreenCommand::SceneOf(std::string_view view) {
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
    options.Optional("--press", press, "A button to press once the view is shown, such as tab_Leaderboards");
    options.Optional("--profile", profile, "A data folder of the game to show, whose settings the view may change");
    options.Size(display);
}

int ScreenCommand::Run() {
    display.DataFolder = profile;
    ThrowawayGame game(display);
    Master::SetLanguage(language);
    if (!detail.empty()) {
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
        Master::ActiveMenu = name;
    }
    game.Enter(scene);
    game.Advance(seconds);
    if (scene == "menu") {
        const MenuMaster* menus = MenuMaster::instance.Get();
        if (!menus || !menus->ActiveMenuView || menus->ActiveMenuView->Object().Name != name)
            throw std::runtime_error(fmt::format("the menu has no view {}", name));
    }
    if (!press.empty()) {
        Button* button = Scene::Find(press) ? Scene::Find(press)->Get<Button>() : nullptr;
        if (!button) throw std::runtime_error(fmt::format("the view shows no button {}", press));
        button->OnClick();
        game.Advance(seconds);
    }
    game.Capture().SavePng(out);
    return 0;
}

} // namespace torvane

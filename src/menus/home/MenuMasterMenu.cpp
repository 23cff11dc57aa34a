#include "menus/home/MenuMasterMenu.h"

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/Master.h"
#include "game/services/ServiceStartups.h"
#include "levels/PlayBox.h"
#include "menus/framework/MenuMusic.h"
#include "menus/framework/MenuUtils.h"
#include "remote/KNetworkManager.h"
#include "remote/NetworkMain.h"

namespace torvane {

std::string MenuMasterMenu::FirstView() const {
    if (!Master::ActiveMenu.empty()) {
        if (GetView(Master::ActiveMenu)) return Master::ActiveMenu;
        // A view of another build, or one that this scene lacks, must not leave the screen blank.
        Log::Warning("The menu has no view {}; it opens on {}", Master::ActiveMenu, StartView);
        return StartView;
    }
    // Two devices flying as one go straight home; the lessons are for a device on its own.
    const bool paired = NetworkMain::IsClient || NetworkMain::IsServer;
    if (!paired && Settings::GetString("TutorialOnStart", "1") == "1" && GetView("TutorialStart"))
        return "TutorialStart";
    return StartView;
}

void MenuMasterMenu::OnStart() {
    MenuUtils::StopActivityIndicator();
    Time::SetScale(1);
    TakeBackTheOwnAircraft();
    PlayBox::LoadPlayBoxes();
    KNetworkManager::EnsureExists();

    const std::string first = FirstView();
    // The other device of a pair acts on the view at once, so it is there at once.
    const bool paired = NetworkMain::IsClient || NetworkMain::IsServer;
    const bool fades = !paired && !Master::ActiveMenu.empty() && first == Master::ActiveMenu;
    if (!first.empty()) {
        if (fades) LoadView(first);
        else LoadViewImmediate(first);
    }

    if (MenuMusic::instance) {
        if (Master::IntroMusicPlayed) {
            MenuMusic::instance->PlayClip(MenuMusic::MenuLoop);
        } else {
            Master::IntroMusicPlayed = true;
            MenuMusic::instance->PlayClips(MenuMusic::Opening, MenuMusic::MenuLoop);
        }
    }
    StartRoutine(AskForRating());
}

void MenuMasterMenu::TakeBackTheOwnAircraft() {
    // A drawn aircraft was for that entry's flights; the stored choice was never changed by the draw.
    if (!Master::SelectedPlayBox || !Master::SelectedPlayBox->randomAircraft || Master::RemoteControlled) return;
    Master::Aircraft = Settings::GetString("Aircraft", Master::DefaultAircraft);
}

Routine MenuMasterMenu::AskForRating() {
    co_await WaitSeconds(2);
    RatePromptSetup::AskForRating();
}

} // namespace torvane

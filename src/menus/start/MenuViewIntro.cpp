/*
 * Fades the title while the jingle plays, then compares the running version with the stored one
 * and either loads the menu or asks the player to update. InitView starts Fade, which waits for
 * the sound to end and then calls CheckUpdate. From the popup the way on is the callback, which
 * Fade sets to LoadNextScene.
 */
#include "menus/start/MenuViewIntro.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "game/Master.h"
#include "game/analytics/KAnalytics.h"
#include "game/quality/QualitySet.h"
#include "menus/widgets/UIPopup.h"

namespace torvane {

namespace {

std::optional<long long> VersionNumber(std::string_view version) {
    return Text::ParseLong(Text::Replace(version, ".", ""));
}

// A mandatory update gets neither a cancel label nor a `later` callback, so neither answer leads
// on to the menu. The lambdas hold their own copy of `callback`, since they outlive this call.
void ShowUpdatePopup(const std::function<void()>& callback) {
    const bool mandatory = MenuViewIntro::MandatoryUpdateVersion();
    const std::string cancelLabel = mandatory ? "" : Localization::Get("POPUPNOADS_NOT_NOW");
    UIPopup::Callback later;
    if (!mandatory)
        later = [callback] {
            KAnalytics::DesignEvents("POPUPUPDATE", "Later");
            if (callback) callback();
        };
    if (!UIPopup::Instance) {
        // Without a popup there is no one to ask; only a mandatory update holds the player here.
        if (!mandatory && callback) callback();
        return;
    }
    UIPopup::Instance->Init(
        Localization::Get("UPDATEREQUIREDTITLE"), Localization::Get("updaterequiredmessage"),
        Localization::Get("STORE_UPDATE"), cancelLabel,
        [callback] {
            Device::OpenUrl(MenuViewIntro::MarketUrl());
            KAnalytics::DesignEvents("POPUPUPDATE", "Ok");
            // Opening the store does not settle the question: the popup is set up again, and the
            // mandatory setting is read afresh.
            ShowUpdatePopup(callback);
        },
        later, false);
    UIPopup::Instance->Show();
}

} // namespace

void MenuViewIntro::InitView() {
    KAnalytics::DesignEvents("ONLINE", Device::IsOnline() ? "Online" : "Offline", Device::IsOnline() ? "Local" : "");
    MenuView::InitView();
    Time::SetScale(1);
    QualitySet::Init();
    // While the title shows, the menu's surfaces are drawn once, so that its first frame comes sooner.
    Graphics::BeginWarmUp("menu");
    if (!panel) panel = Object().Get<Panel>();
    if (!audioSource) audioSource = Object().Get<AudioSource>();
    StartRoutine(Fade());
}

Routine MenuViewIntro::Fade() {
    if (audioSource) audioSource->Play();
    // The sound sets the length, not the alpha; without an audio source the loop is skipped. From
    // 3.5 the title stays full for about 2.5 seconds and fades over the next one.
    while (audioSource && audioSource->IsPlaying()) {
        panelStartAlpha -= Time::Delta();
        if (panel) panel->Alpha = std::clamp(panelStartAlpha, 0.0f, 1.0f);
        co_await WaitFrame();
    }
    Object().SetActive(false);
    CheckUpdate(LoadNextScene);
}

bool MenuViewIntro::RequireUpdateVersion() {
    // The default is the running version itself, so with nothing stored both numbers are equal and
    // no update is required.
    const auto required = VersionNumber(Settings::GetString("REQUIRED_VERSION", Master::Version));
    const auto running = VersionNumber(Master::Version);
    return required && running && *running < *required;
}

bool MenuViewIntro::MandatoryUpdateVersion() {
    return Settings::GetString("REQUIRED_VERSION_MANDATORY", "NO") == "YES";
}

std::string MenuViewIntro::MarketUrl() {
    return Settings::GetString("STORE_URL", Device::Server());
}

void MenuViewIntro::CheckUpdate(const std::function<void()>& callback) {
    if (!RequireUpdateVersion()) {
        LoadNextScene();
        return;
    }
    Log::Info("CheckUpdate - RequireUpdateVersion");
    KAnalytics::DesignEvents("POPUPUPDATE", "View");
    ShowUpdatePopup(callback);
}

void MenuViewIntro::LoadNextScene() {
    Log::Info("INTRO - Load menu scene b");
    Scene::Load("menu");
}

} // namespace torvane

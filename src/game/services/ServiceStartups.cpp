/*
 * Runs the service steps that scene objects trigger when they are created or start. Both sign-in
 * behaviours go through `GameServices::Authenticate` and act in its callback, while the rating
 * prompt keeps its wording in a static that its object fills at creation.
 */
#include "game/services/ServiceStartups.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Localization.h"
#include "game/Master.h"

namespace torvane {

void GamecenterStartup::OnStart() {
    constexpr float SignInDelay = 4;
    userCancelled = Settings::GetInt("SocialUserCancelled") == 1;
    // The flag is static and is read when the timer fires, so a refusal during the delay still
    // prevents the attempt.
    CallAfter("SignIn", SignInDelay, [] {
        if (!userCancelled) GameServices::Authenticate([](bool success) { ProcessAuthentication(success); });
    });
}

// The name is only a view, valid for the length of the call when it comes from the default
// argument.
void GamecenterStartup::ProcessAuthentication(bool success, std::string_view playerName) {
    constexpr int LongestName = 10;
    if (!success) {
        // The flag covers this run and the setting covers later ones.
        userCancelled = true;
        Settings::SetInt("SocialUserCancelled", 1);
    } else if (Settings::GetString("PilotName", "pilot") == "pilot") {
        // Only the placeholder name "pilot" is replaced, and at most 10 characters of the
        // account's name are kept.
        Master::SetUsername(Text::Substring(playerName, 0, LongestName));
    }
}

void SocialStartup::OnCreate() {
    if (GameServices::IsSignedIn()) return;
    GameServices::Authenticate([](bool success) {
        Log::Info("ProcessAuthentication start");
        if (success) {
            Log::Info("Username: {}", GameServices::PlayerName());
            GameServices::ShowLeaderboards();
        }
        Log::Info("ProcessAuthentication end");
    });
}

void PushStartup::OnStart() {
    Log::Info("Push notifications: there is no service to register with");
}

void RatePromptSetup::OnCreate() {
    constexpr std::string_view ProductName = "Torvane";
    Texts = {.Title = Text::Fill(Localization::Get("rate_popup_title"), ProductName),
             .Message = Text::Fill(Localization::Get("rate_popup_message"), ProductName),
             .Rate = Localization::Get("rate_popup_rate_button"),
             .Postpone = Localization::Get("rate_popup_postpone_button"),
             .Reject = Localization::Get("rate_popup_reject_button")};
}

// The title is empty until `OnCreate` has filled `Texts`.
void RatePromptSetup::AskForRating() {
    Log::Info("Rating prompt: there is no store to show \"{}\" in", Texts.Title);
}

} // namespace torvane

#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace torvane {

class Label;

/// The first scene's one task: fetch the game's configuration from its server at most once a day, store its entries
/// as settings, ask for consent to the privacy terms when they demand it, then go on to the intro.
class RemoteConfig : public Behaviour {
public:
    static constexpr float TimeoutSeconds = 5;
    /// A configuration is a page of text; anything longer is not one.
    static constexpr std::size_t MaxBytes = std::size_t{64} * 1024;

    float CheckHoursInterval = 24;
    /// The server's folder that holds the configuration files.
    std::string ConfigUrlPrefix;
    /// The privacy version in hand.
    std::string CodicePrivacy;
    Handle<SceneObject> goAcceptButton, goPrivacyText, goLogo, goLinkButton;
    Handle<Label> titleLabel, linkLabel, acceptLabel;

    /// "{prefix}/cfg_pro_google.txt".
    std::string ConfigUrl() const;
    /// Stores each "KEY=VALUE" line as it stands, but for the keys that only the game writes. Returns how many it
    /// stored.
    static int StoreEntries(std::string_view text);
    /// The player's records, progress, flight plan and consent, which a download may not change.
    static bool IsProtectedKey(std::string_view key);
    /// The suffix of the privacy texts for a language: "DE" for "german", "EN" for any language it does not know.
    static std::string_view LanguageCode(std::string_view language);
    bool DownloadDue() const;
    bool PrivacyNeeded() const;

    void AcceptPrivacy() const;
    void GoToPrivacyLink();

    void OnStart() override;
    void OnFrame(float dt) override;

private:
    /// The label named "PrivacyText" below `goPrivacyText`, or its first.
    Label* PrivacyTextLabel() const;
    Routine Download();
    void CheckPrivacy();
    static void LoadIntro();
};

} // namespace torvane

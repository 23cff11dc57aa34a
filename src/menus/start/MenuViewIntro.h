#pragma once

#include "engine/scene/Routine.h"
#include "menus/framework/MenuView.h"

namespace torvane {

class AudioSource;
class Panel;

/// The title over the jingle, then the update check, then the menu.
class MenuViewIntro : public MenuView {
public:
    Handle<Panel> panel;
    Handle<AudioSource> audioSource;
    /// Counts down: above 1 the title shows fully, below 0 not at all.
    float panelStartAlpha = 3.5f;

    void InitView() override;
    /// The title cannot be skipped back to.
    void Back() override {}

    /// True when the running version is older than the stored "REQUIRED_VERSION". A version that is no number, with
    /// its dots removed, requires nothing.
    static bool RequireUpdateVersion();
    static bool MandatoryUpdateVersion();
    static void CheckUpdate(const std::function<void()>& callback);
    /// Where the game can be updated: the stored "STORE_URL", or the game's server.
    static std::string MarketUrl();
    static void LoadNextScene();

private:
    Routine Fade();
};

} // namespace torvane

#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace torvane {

class Button;
class Label;
class ScrollView;

/// Turns its object backwards about the axis out of the screen, and starts again from its first pose when enabled.
class LoadingAnimation : public Behaviour {
public:
    float rotationSpeedInDegPerS = 270;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame(float dt) override;

private:
    Quat startRotation;
};

/// A panel that shows the text of a web page, or of a page shipped under "assets/web", with back, forward, reload and
/// close. It fetches only http and https, and reads only shipped pages that lie inside their folder.
class WebView : public Behaviour {
public:
    static inline Handle<WebView> Instance;
    static constexpr float TimeoutSeconds = 10;
    static constexpr std::size_t MaxBytes = std::size_t{512} * 1024;

    Handle<Label> m_titleUrl, m_pageText;
    Handle<ScrollView> m_scroller;
    Handle<LoadingAnimation> m_loadingAnimation;
    Handle<Button> m_webBackButton, m_webForwardButton, m_webReloadButton, m_closeButton;
    std::string m_currentUrl;

    void OpenUrl(std::string_view url) { OpenUrl(url, url); }
    void OpenUrl(std::string_view url, std::string_view panelTitle);
    void LoadUrl();
    void GoBack();
    void GoForward();
    void CloseContent();
    /// Closes the panel.
    bool ContentBackNavigation();

    /// The readable text of a page: no tags, scripts or styles; paragraphs on lines of their own; entities decoded.
    static std::string PageText(std::string_view html);
    /// The shipped page that a relative address names, if it names one inside "web/".
    static std::optional<std::string> ShippedPage(std::string_view address);

    WebView() { Instance = this; }
    void OnCreate() override;

private:
    Routine Load(std::string url);
    void ShowPage(std::string_view title, std::string_view text) const;
    void Navigate(int step);
    void RefreshButtons();

    std::vector<std::string> history;
    int place = -1;
};

} // namespace torvane

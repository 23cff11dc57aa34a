#pragma once

#include "engine/scene/Behaviour.h"

#include <string>
#include <string_view>

namespace torvane {

class Label;
class SceneObject;

/// A bar that slides in with a short message, and further with its detail, and hides itself six seconds later. A
/// detail that is a web address is a link, which the detail button opens.
class MenuInfoBox : public Behaviour {
public:
    /// Its heights: out of sight, the message, the message over its detail.
    static constexpr float Hidden = -200, MessageShown = -75, DetailShown = 0;
    static constexpr float ShowFor = 6;

    static inline MenuInfoBox* instance = nullptr;

    Handle<SceneObject> DetailButton;
    Handle<Label> message, detailMessage;

    /// Shows on the scene's bar, or only writes to the log where the scene has none.
    static void showMessageIfInstanceAvailable(std::string_view messageString, std::string_view detailString);
    void ShowMessage(std::string_view messageString, std::string_view detailString);
    void Show();
    void Hide();
    void Detail();
    void DetailButtonClicked();

    const std::string& TargetUrl() const { return targetUrl; }
    float Target() const { return currentTarget; }

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame(float dt) override;

private:
    void MoveTo(float target);

    std::string targetUrl;
    bool moving = false;
    float currentTarget = Hidden;
    float hideAt = 0; ///< Game time of the automatic hide; 0 is none.
};

} // namespace torvane

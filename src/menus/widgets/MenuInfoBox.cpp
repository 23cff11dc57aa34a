/*
 * Slides a message bar between three heights. Calls choose a height through MoveTo, and OnFrame
 * eases the bar towards it and hides it when the clock in hideAt runs out. ShowMessage starts that
 * clock and Detail stops it. The detail button opens targetUrl if there is one, and otherwise
 * switches between the message and its detail.
 */
#include "menus/widgets/MenuInfoBox.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

#include <cmath>

namespace torvane {

void MenuInfoBox::showMessageIfInstanceAvailable(std::string_view messageString, std::string_view detailString) {
    if (instance) instance->ShowMessage(messageString, detailString);
    else Log::Info("Message Info not available");
}

void MenuInfoBox::OnCreate() {
    instance = this;
    hideAt = 0;
    if (DetailButton) DetailButton->SetActive(false);
    MoveTo(Hidden);
    // MoveTo is called for its target and the button's focus; the slide it starts is cancelled, as
    // the bar is put straight into its hidden place.
    moving = false;
    Object().SetLocalPosition({0, Hidden, 0});
}

void MenuInfoBox::OnDestroy() {
    // Another bar may have taken over the pointer since, and that one must stay reachable.
    if (instance == this) instance = nullptr;
}

void MenuInfoBox::ShowMessage(std::string_view messageString, std::string_view detailString) {
    if (message) message->Text = messageString;
    const bool link = detailString.find("http://") != std::string_view::npos ||
                      detailString.find("https://") != std::string_view::npos;
    if (link) {
        targetUrl = detailString;
    } else {
        targetUrl.clear();
        if (detailMessage) detailMessage->Text = detailString;
    }
    if (DetailButton) DetailButton->SetActive(!detailString.empty());
    MoveTo(MessageShown);
    hideAt = Time::Now() + ShowFor;
}

void MenuInfoBox::Show() {
    MoveTo(MessageShown);
}

void MenuInfoBox::Hide() {
    MoveTo(Hidden);
}

void MenuInfoBox::Detail() {
    MoveTo(DetailShown);
    // With the clock off, an opened detail stays up for as long as it takes to read.
    hideAt = 0;
}

void MenuInfoBox::DetailButtonClicked() {
    if (!targetUrl.empty()) {
        Device::OpenUrl(targetUrl);
        return;
    }
    if (currentTarget == MessageShown) {
        Detail();
    } else {
        MoveTo(MessageShown);
    }
}

void MenuInfoBox::MoveTo(float target) {
    currentTarget = target;
    moving = true;
    // Out of sight, the detail button must not take the focus from the screen above it.
    if (Control* button = DetailButton ? DetailButton->Get<Control>() : nullptr) button->Focusable = target != Hidden;
}

void MenuInfoBox::OnFrame(float dt) {
    // Once hidden by the clock the bar stays down until the next message: a bare Show cannot hold it up.
    if (hideAt > 0 && Time::Now() > hideAt) MoveTo(Hidden);
    if (!moving) return;
    // Each frame covers a share of the way left: with dt 0.05 that is a fifth, so from -200
    // towards -75 the first step ends at -175. The clamp keeps a frame longer than 0.25 seconds
    // from overshooting.
    const float height = Lerp(Object().LocalPosition().y, currentTarget, Clamp01(dt * 4));
    Object().SetLocalPosition({0, height, 0});
    moving = std::abs(height - currentTarget) >= 1;
}

} // namespace torvane

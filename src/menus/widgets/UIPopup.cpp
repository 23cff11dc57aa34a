/*
 * Runs a dialog from its texts to the callback of the button pressed. Init fills it in, Show plays
 * the two tweens forward, and a button plays them back through CloseThen. When the scale tween
 * finishes, the popup hides itself and then runs the chosen callback.
 */
#include "menus/widgets/UIPopup.h"

#include "engine/ui/Focus.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "game/quality/QualitySet.h"
#include "menus/widgets/UIBlur.h"

namespace torvane {

void UIPopup::Init(std::string_view title, std::string_view message, std::string_view confirmLabel,
                   std::string_view cancelLabel, Callback onConfirm, Callback onCancel, bool closeOnBGClick) {
    confirmCallback = std::move(onConfirm);
    cancelCallback = std::move(onCancel);
    m_titleLabel->Text = title;
    m_messageLabel->Text = message;
    m_messageLabel->Object().SetActive(!message.empty());

    const bool twoButtons = !cancelLabel.empty();
    m_1ButtonConfig->SetActive(!twoButtons);
    m_2ButtonsConfig->SetActive(twoButtons);
    m_confirmLabel1->Text = m_confirmLabel2->Text = confirmLabel;
    m_cancelLabel2->Text = cancelLabel;
    // Back presses also go through OnCancelButtonPressed, so one button with this false leaves
    // confirming as the player's way out.
    m_closeOnBGClick = closeOnBGClick || twoButtons;
    if (auto* trap = Object().Get<FocusTrap>())
        trap->First = (twoButtons ? m_confirmLabel2 : m_confirmLabel1)->Object().Parent();
}

void UIPopup::Show() {
    // Showing a popup that is still closing keeps it open, since the Finished handler then does
    // nothing.
    closing = false;
    Object().SetActive(true);
    ShowBackground(true);
    for (Tween* tween : {m_popupScaleTweener, m_popupAlphaTweener}) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void UIPopup::Hide() {
    ShowBackground(false);
    Object().SetActive(false);
}

void UIPopup::ShowBackground(bool shown) {
    // The camera blur is kept for high quality; otherwise a plain background object takes its
    // place.
    const bool blurred = QualitySet::PopupBGEffectLevel == QualitySet::QualityLevel::HIGH;
    m_bgForSlowDevices->SetActive(shown && !blurred);
    if (shown && blurred) m_bgBlur->StartEffect();
    else m_bgBlur->StopEffect();
}

void UIPopup::OnConfirmButtonPressed() {
    CloseThen(confirmCallback);
}

void UIPopup::OnCancelButtonPressed() {
    if (m_closeOnBGClick) CloseThen(cancelCallback);
}

void UIPopup::CloseThen(Callback callback) {
    // A second press during the closing tween must not replace the callback already chosen.
    if (std::exchange(closing, true)) return;
    afterClosing = std::move(callback);
    m_popupScaleTweener->PlayReverse();
    m_popupAlphaTweener->PlayReverse();
}

void UIPopup::OnCreate() {
    m_popupScaleTweener->Finished.Subscribe(*this, [this] {
        // The end of the opening tween comes here too, and must not hide the popup.
        if (!closing) return;
        Hide();
        // Moved to a local first, so that a callback which shows the popup again cannot overwrite
        // itself while it runs. An empty one is skipped.
        if (const Callback callback = std::move(afterClosing)) callback();
    });
}

void UIPopup::OnFrame(float /*dt*/) {
    if (Focus::BackPressed()) OnCancelButtonPressed();
}

} // namespace torvane

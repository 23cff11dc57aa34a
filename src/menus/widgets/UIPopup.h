#pragma once

#include "menus/framework/MenuView.h"

namespace torvane {

class Label;
class Tween;
class UIBlur;

/// The scene's modal dialog, with one button or two. A callback runs once it has closed, and so may show it again.
class UIPopup : public MenuView {
public:
    using Callback = std::function<void()>;

    /// Set even while the popup has never been shown.
    static inline Handle<UIPopup> Instance;

    UIPopup() { Instance = this; }

    Handle<Label> m_titleLabel, m_messageLabel, m_confirmLabel1, m_confirmLabel2, m_cancelLabel2;
    Handle<SceneObject> m_1ButtonConfig, m_2ButtonsConfig;
    Handle<UIBlur> m_bgBlur;
    Handle<SceneObject> m_bgForSlowDevices;
    Handle<Tween> m_popupScaleTweener, m_popupAlphaTweener;

    /// An empty `cancelLabel` leaves one button; with two, the background always cancels.
    void Init(std::string_view title, std::string_view message, std::string_view confirmLabel,
              std::string_view cancelLabel, Callback onConfirm, Callback onCancel, bool closeOnBGClick);
    void Show();
    void Hide();
    bool isShowed() const { return Object().ActiveSelf(); }

    void OnConfirmButtonPressed();
    void OnCancelButtonPressed();

    void OnCreate() override;
    void OnFrame(float dt) override;

private:
    void ShowBackground(bool shown);
    void CloseThen(Callback callback);

    Callback confirmCallback, cancelCallback, afterClosing;
    bool m_closeOnBGClick = true, closing = false;
};

} // namespace torvane

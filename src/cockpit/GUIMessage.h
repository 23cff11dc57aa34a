#pragma once

#include "engine/scene/Behaviour.h"

#include <string_view>

namespace torvane {

class AudioSource;
class Label;
class Sprite;

/// The mission's message box. It types a text letter by letter, shows the time left as a bar, and closes itself. Its
/// object is active exactly while a message is in progress, and it runs in real time, through a pause too.
class GUIMessage : public Behaviour {
public:
    static constexpr float BarWidth = 450;
    static constexpr float Padding = 18; ///< Between the text and the edge of the box.

    Handle<torvane::Label> Label;
    /// Either may be absent, as in a plain typed caption.
    Handle<Sprite> Background, Bar;
    Handle<AudioSource> TypingSound;
    float CharsPerSecond = 40;
    /// Interface units that the box drops by in the head-up view, below the ladder, so that it leaves the heading
    /// tape and the bank scale under the top of the screen in sight.
    float HeadUpDrop = 0;

    void KeepClearOfTheHud(bool headUp);

    /// Typing starts after `delay`. With no duration the message stays until it is stopped.
    void DisplayMessage(std::string_view text, float seconds, float delay = 0);
    void Stop();
    /// False while the message waits for its delay.
    bool isShowing() const;
    bool isProcessingAMessage() const;

    void OnFrame(float dt) override;

private:
    void ShowFrame(bool shown) const;
    void Type(float seconds) const;

    float timeElapsed = 0;
    float delay = 0;
    float duration = 0; ///< Includes the delay.
    float lastTime = 0;
};

/// The typed caption of an introduction: a message with no box and no bar, whose text keeps the lines that it is
/// given.
class GUIMessageIntro : public GUIMessage {
public:
    void OnCreate() override;
};

} // namespace torvane

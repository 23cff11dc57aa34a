/*
 * Types a message out by degrees after a wait, then clears it and switches the object off.
 * DisplayMessage resets the clock that OnFrame advances, and that clock follows real time, not the
 * frame's dt.
 */
#include "menus/widgets/MenuMessage.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "game/Master.h"

#include <cmath>

namespace torvane {

void MenuMessage::DisplayMessage(std::string_view text, float seconds, float wait) {
    Object().SetActive(true);
    lastTime = Time::Real();
    messageText = text;
    timeElapsed = 0;
    delay = wait;
    // The end is counted from the call, wait included: 3 seconds after a wait of 1 end at 4. Zero
    // or less means no set end.
    duration = seconds > 0 ? seconds + wait : Forever;
    if (Label) Label->Text.clear();
}

void MenuMessage::OnFrame(float /*dt*/) {
    const float now = Time::Real();
    timeElapsed += now - lastTime;
    lastTime = now;
    if (timeElapsed < delay) return;
    auto* typing = Object().Get<AudioSource>();
    if (timeElapsed >= duration) {
        if (typing) typing->Stop();
        if (Label) Label->Text.clear();
        Object().SetActive(false);
        return;
    }
    const int length = Text::Length(messageText);
    const int shown = static_cast<int>(std::floor((timeElapsed - delay) * CharsPerSecond));
    if (typing) {
        // A pause silences the typing sound, though the letters go on appearing.
        const bool typingOn = shown < length && !Master::Paused();
        if (typingOn && !typing->IsPlaying()) typing->Play();
        if (!typingOn) typing->Stop();
    }
    if (shown > 0 && Label) Label->Text = Text::Substring(messageText, 0, std::min(shown, length));
}

} // namespace torvane

#include "cockpit/GUIMessage.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Master.h"

namespace torvane {

namespace {

constexpr float Endless = 2000;

} // namespace

void GUIMessage::DisplayMessage(std::string_view text, float seconds, float delaySeconds) {
    lastTime = Time::Real();
    timeElapsed = 0;
    delay = delaySeconds;
    duration = seconds > 0 ? seconds + delay : Endless;
    Label->SetText("");
    ShowFrame(false);
    if (Bar) Bar->SetWidth(BarWidth);
    Object().SetActive(true);
    // Wrapped beforehand, so that no word jumps to the next line as it is typed.
    messageText = Label->Wrap(text);
}

void GUIMessage::Stop() {
    Label->SetText("");
    Object().SetActive(false);
}

bool GUIMessage::isShowing() const {
    return isProcessingAMessage() && timeElapsed >= delay;
}

bool GUIMessage::isProcessingAMessage() const {
    return Object().ActiveSelf();
}

void GUIMessage::OnFrame(float) {
    timeElapsed += Time::Real() - std::exchange(lastTime, Time::Real());
    if (timeElapsed < delay) return;
    if (timeElapsed >= duration) return Stop();

    ShowFrame(true);
    if (Bar && duration < Endless) Bar->SetWidth(std::floor(InverseLerp(duration, delay, timeElapsed) * BarWidth));
    Type(timeElapsed - delay);
}

void GUIMessage::ShowFrame(bool shown) {
    if (Background) Background->Object().SetActive(shown);
    if (Bar) Bar->Object().SetActive(shown);
}

void GUIMessage::Type(float seconds) {
    const int typed = FloorToInt(seconds * CharsPerSecond);
    Label->SetText(Text::Substring(messageText, 0, typed));
    if (typed >= Text::Length(messageText) || Master::Paused()) TypingSound->Stop();
    else if (!TypingSound->IsPlaying()) TypingSound->Play();
}

} // namespace torvane

/*
 * Shows a timed message that types itself out, with an optional background and a bar that shrinks
 * as time runs out. Displaying a message resets the clock and activates the object; the frame
 * update then waits out the delay, reveals the frame, types more characters and finally
 * deactivates the object. Being active is what counts as having a message.
 */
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
    // The duration counts from the call and so includes the delay: 5 s after a delay of 1 s ends
    // at 6. A length of zero or less gives the long limit instead.
    duration = seconds > 0 ? seconds + delay : Endless;
    Label->Text = text;
    Label->VisibleCharacters = 0;
    ShowFrame(false);
    if (Bar) Bar->Size.x = BarWidth;
    if (Background) Background->Size.y = Label->PrintedSize().y + 1.75f * Padding;
    Object().SetActive(true);
}

void GUIMessage::Stop() {
    Label->Text.clear();
    Object().SetActive(false);
}

void GUIMessage::KeepClearOfTheHud(bool headUp) {
    const Vec3 place = Object().LocalPosition();
    Object().SetLocalPosition({place.x, headUp ? -HeadUpDrop : 0, place.z});
}

bool GUIMessage::isShowing() const {
    return isProcessingAMessage() && timeElapsed >= delay;
}

bool GUIMessage::isProcessingAMessage() const {
    return Object().ActiveSelf();
}

void GUIMessage::OnFrame(float /*dt*/) {
    timeElapsed += Time::Real() - std::exchange(lastTime, Time::Real());
    if (timeElapsed < delay) return;
    if (timeElapsed >= duration) return Stop();

    ShowFrame(true);
    // The ends are given in reverse, so the bar is full at the delay and empty at the duration;
    // with 1 and 6, 3.5 s leaves half.
    if (Bar && duration < Endless) Bar->Size.x = std::floor(InverseLerp(duration, delay, timeElapsed) * BarWidth);
    Type(timeElapsed - delay);
}

void GUIMessage::ShowFrame(bool shown) const {
    if (Background) Background->Object().SetActive(shown);
    if (Bar) Bar->Object().SetActive(shown);
}

void GUIMessage::Type(float seconds) const {
    Label->VisibleCharacters = FloorToInt(seconds * CharsPerSecond);
    if (Label->VisibleCharacters >= Text::Length(Label->Text) || Master::Paused()) TypingSound->Stop();
    else if (!TypingSound->IsPlaying()) TypingSound->Play();
}

void GUIMessageIntro::OnCreate() {
    // With both cleared, the null checks in the base class skip the background and the bar.
    Background = nullptr;
    Bar = nullptr;
    if (Label) Label->SingleLine = true;
}

} // namespace torvane

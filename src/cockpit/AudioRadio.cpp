/*
 * Plays spoken clips one at a time and pauses the background noise while one is heard. A call that
 * arrives during another is kept in a single slot; the frame update notices that the voice has
 * ended, then plays the kept call or else brings the background back.
 */
#include "cockpit/AudioRadio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "game/Master.h"

#include <fmt/format.h>

namespace torvane {

namespace {

constexpr float VoiceVolume = 0.7f;
constexpr float ResumeDelay = 2;
constexpr std::array OkMessages = {"ok1", "ok2", "ok3", "ok4"};

} // namespace

void AudioRadio::OnCreate() {
    // A silenced radio still takes its time over each call.
    Voice->Volume = Master::AudioRadioEnabled ? VoiceVolume : 0;
}

void AudioRadio::AddAudioMessage(std::string_view clip) {
    if (Voice->IsPlaying()) secondaryMessage = clip;
    else Speak(clip);
}

void AudioRadio::AddAudioOkMessage() {
    if (Master::GameState != eGameState::PLAYING || Voice->IsPlaying()) return;
    Speak(OkMessages[Random::Range(0, static_cast<int>(OkMessages.size()))]);
}

void AudioRadio::Speak(std::string_view clip) {
    Voice->Clip = AudioClip::Load(fmt::format("Audio/{}", clip));
    Voice->Play();
    speaking = true;
    BackgroundRadio->Pause();
}

void AudioRadio::OnFrame(float /*dt*/) {
    if (!speaking || Voice->IsPlaying()) return;
    // The slot is emptied as it is read, or the same call would repeat without end.
    if (!secondaryMessage.empty()) return Speak(std::exchange(secondaryMessage, {}));
    speaking = false;
    if (!Master::Paused() && Master::AudioRadioEnabled) BackgroundRadio->Play();
}

void AudioRadio::Pause() {
    BackgroundRadio->Pause();
    Voice->Stop();
}

void AudioRadio::Resume() {
    if (Master::AudioRadioEnabled && !BackgroundRadio->IsPlaying()) BackgroundRadio->PlayDelayed(ResumeDelay);
}

void AudioRadio::Stop() {
    BackgroundRadio->Stop();
    Voice->Stop();
    // Without this the next frame could take the stopped voice for a finished call and start the
    // background again.
    speaking = false;
}

} // namespace torvane

/*
 * Turns a source's calls into changes to the mixer's list of voices, which holds all the playback
 * state. A source has one main voice at most, which pausing and seeking work on, while one-shots
 * play beside it. Stopping or disabling removes both kinds.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"

namespace torvane {

void AudioSource::Play() {
    Voice* voice = Mixer::Instance().MainVoiceOf(*this);
    // Resumes only the same clip; if `Clip` was changed during the pause, the new one starts from
    // the beginning.
    if (voice && voice->Paused && voice->Clip == Clip) voice->Paused = false;
    else PlayDelayed(0);
}

void AudioSource::PlayDelayed(float seconds) {
    Mixer& mixer = Mixer::Instance();
    const Voice* previous = mixer.MainVoiceOf(*this);
    // The voice's offset from the start of the vector is its index.
    if (previous) mixer.Voices.erase(mixer.Voices.begin() + (previous - mixer.Voices.data()));
    // A delay is a negative position: 2 seconds start at -2.
    if (Clip && IsRunning()) mixer.Voices.push_back({.Source = this, .Clip = Clip, .Position = -seconds});
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volume) {
    if (clip && IsRunning()) Mixer::Instance().Voices.push_back({Voice::Role::OneShot, this, std::move(clip), volume});
}

void AudioSource::Pause() {
    if (Voice* voice = Mixer::Instance().MainVoiceOf(*this)) voice->Paused = true;
}

void AudioSource::Stop() {
    std::erase_if(Mixer::Instance().Voices, [this](const Voice& voice) { return voice.Source == this; });
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(Mixer::Instance().Voices,
                               [this](const Voice& voice) { return voice.Source == this && !voice.Paused; });
}

float AudioSource::PlaybackTime() const {
    const Voice* voice = Mixer::Instance().MainVoiceOf(*this);
    return voice ? std::max(voice->Position, 0.0f) : 0;
}

void AudioSource::SetPlaybackTime(float seconds) {
    Voice* voice = Mixer::Instance().MainVoiceOf(*this);
    if (!voice) return;
    voice->Position = seconds;
    // A channel takes its position only when it starts, so the mixer must open a new one.
    voice->Channel.reset();
}

void AudioSource::OnEnable() {
    if (PlayOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioListener::OnEnable() {
    Mixer::Instance().Listeners.emplace_back(this);
}
void AudioListener::OnDisable() {
    std::erase(Mixer::Instance().Listeners, this);
}

} // namespace torvane

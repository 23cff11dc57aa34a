/*
 * Passes the calls that concern all sound on to the one mixer, which holds the volume, the pause,
 * the voices and the device.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace torvane::Audio {

float Volume() {
    return Mixer::Instance().Volume;
}
void SetVolume(float volume) {
    Mixer::Instance().Volume = Clamp01(volume);
}
bool IsPaused() {
    return Mixer::Instance().Paused;
}
void SetPaused(bool paused) {
    Mixer::Instance().Paused = paused;
}

void PlayOnce(std::string_view clipPath, float volume) {
    // A missing file gives a null clip, and nothing is queued.
    if (auto clip = AudioClip::Load(clipPath))
        Mixer::Instance().Voices.push_back({Voice::Role::Sourceless, nullptr, std::move(clip), volume});
}

void OpenDevice() {
    Mixer::Instance().Device = SoundDevice::Open();
    if (!Mixer::Instance().Device) Log::Warning("No sound device: the game runs silent");
}

void Update(float realSeconds) {
    Mixer::Instance().Update(realSeconds);
}

void Reset() {
    // The channels must go before their device.
    Mixer::Instance().Voices.clear();
    // Also forgets the listeners and the pause, and puts the volume back to 1.
    Mixer::Instance() = {};
}

} // namespace torvane::Audio

#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"

namespace torvane {

/// One clip being played.
struct Voice {
    enum class Role { Main, OneShot, Sourceless };

    Role Kind = Role::Main;
    Handle<AudioSource> Source;
    std::shared_ptr<AudioClip> Clip;
    float Volume = 1;
    float Position = 0; ///< Seconds into the clip; negative during a delay.
    bool Paused = false;
    bool Begun = false;
    std::unique_ptr<SoundDevice::Channel> Channel;
};

/// Every sound that is playing. It advances them by the runtime's clock, so they behave the same with no device.
struct Mixer {
    std::unique_ptr<SoundDevice> Device;
    std::vector<Voice> Voices;
    std::vector<Handle<AudioListener>> Listeners;
    float Volume = 1;
    bool Paused = false;

    static Mixer& Instance();
    Voice* MainVoiceOf(const AudioSource& source);
    void Update(float realSeconds);

private:
    SoundDevice::Mix MixOf(const Voice& voice) const;
    /// False once the voice has ended.
    bool Advance(Voice& voice, float realSeconds);
};

} // namespace torvane

#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace torvane {

/// Plays a clip from its object's place. Sounds run in real time, whatever the time scale, and advance and end alike
/// with or without a sound device. Disabling the source stops it.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::string_view clipPath) : Clip(AudioClip::Load(clipPath)) {}

    std::shared_ptr<AudioClip> Clip;
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    bool Mute = false;
    bool PlayOnEnable = false;
    /// A spatial sound comes from its object and weakens beyond `MinDistance` metres from the listener.
    bool Spatial = false;
    float MinDistance = 30;
    /// Plays on while `Audio` is paused: music and the interface.
    bool IgnoresPause = false;

    /// From the beginning, or onward after `Pause`. With no clip, or while not running, nothing happens.
    void Play();
    void PlayDelayed(float seconds);
    /// Plays a clip over whatever else this source is playing.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volume = 1);
    void Pause();
    void Stop();
    /// True during a delay too.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float PlaybackTime() const;
    /// Jumps within a clip that is playing or paused.
    void SetPlaybackTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
};

/// Where spatial sounds are heard from. Of several, the one enabled last counts.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace torvane

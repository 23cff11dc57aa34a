/*
 * Keeps time for the voices and passes the result to the sound device, if there is one. Each
 * update works out a voice's mix, moves its position on, ends or wraps it at the clip's length,
 * and then opens or adjusts its channel.
 */
#include "engine/audio/Mixer.h"

#include "engine/scene/SceneObject.h"

namespace torvane {

Mixer& Mixer::Instance() {
    static Mixer mixer;
    return mixer;
}

Voice* Mixer::MainVoiceOf(const AudioSource& source) {
    for (Voice& voice : Voices)
        if (voice.Kind == Voice::Role::Main && voice.Source == &source) return &voice;
    return nullptr;
}

void Mixer::Update(float realSeconds) {
    for (Voice& voice : Voices)
        if (!Advance(voice, realSeconds)) voice.Clip.reset();
    // Ended voices are only marked above, by a null clip, so that the loop does not erase from the
    // vector it walks.
    std::erase_if(Voices, [](const Voice& voice) { return !voice.Clip; });
}

SoundDevice::Mix Mixer::MixOf(const Voice& voice) const {
    SoundDevice::Mix mix{.Gain = Volume * voice.Volume};
    const AudioSource* source = voice.Source;
    if (!source) return mix;

    mix.Gain *= source->Mute ? 0 : Clamp01(source->Volume);
    // The floor keeps a clip moving forward at a pitch of 0 or less.
    mix.Pitch = std::max(source->Pitch, 0.01f);
    mix.Loop = source->Loop && voice.Kind == Voice::Role::Main;
    mix.Paused = voice.Paused || (Paused && !source->IgnoresPause);
    if (Device && source->Spatial && !Listeners.empty()) {
        const SceneObject& ear = Listeners.back()->Object();
        // Turned into the listener's own axes, because channels are placed relative to it.
        mix.Position = ear.InverseTransformDirection(source->Object().Position() - ear.Position());
        mix.MinDistance = source->MinDistance;
    }
    return mix;
}

bool Mixer::Advance(Voice& voice, float realSeconds) {
    if (voice.Kind != Voice::Role::Sourceless && !voice.Source) return false;
    const SoundDevice::Mix mix = MixOf(voice);

    // A sound begins in the frame that asks for it; that frame's time has already passed.
    if (std::exchange(voice.Begun, true) && !mix.Paused)
        voice.Position += realSeconds * (voice.Position < 0 ? 1 : mix.Pitch);
    if (voice.Position >= voice.Clip->Length()) {
        if (!mix.Loop) return false;
        // A loop keeps the overshoot: 1.7 s into a 1.5 s clip becomes 0.2.
        voice.Position = Repeat(voice.Position, voice.Clip->Length());
    }

    // A null channel, as during decoding, is asked for again at the next update, from the position
    // reached by then.
    if (Device && !voice.Channel && voice.Position >= 0) voice.Channel = Device->Start(voice.Clip, voice.Position);
    if (voice.Channel) voice.Channel->Apply(mix);
    return true;
}

} // namespace torvane

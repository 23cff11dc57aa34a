#pragma once

#include "engine/scene/Behaviour.h"

#include <string>
#include <string_view>

namespace torvane {

class AudioSource;

/// The radio: spoken calls over a background of noise. One call plays at a time, and the latest of the others waits.
class AudioRadio : public Behaviour {
public:
    Handle<AudioSource> Voice, BackgroundRadio;

    /// By the clip's name under "Audio/".
    void AddAudioMessage(std::string_view clip);
    /// A random acknowledgement, which never waits for the channel.
    void AddAudioOkMessage();
    /// Cuts the call short and holds the background, for a pause.
    void Pause();
    void Resume();
    void Stop();

    void OnCreate() override;
    void OnFrame(float dt) override;

private:
    void Speak(std::string_view clip);

    std::string secondaryMessage;
    bool speaking = false;
};

} // namespace torvane

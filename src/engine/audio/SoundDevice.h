#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Maths.h"

#include <AL/alc.h>

#include <vector>

namespace torvane {

/// The sound card. It only makes heard what the mixer says is playing; the mixer keeps the time.
class SoundDevice {
public:
    /// How a sound is to be heard just now.
    struct Mix {
        float Gain = 1, Pitch = 1;
        bool Loop = false, Paused = false;
        Vec3 Position; ///< In the listener's space.
        float MinDistance = 1;
    };

    /// One sound on the card, for as long as this lives.
    class Channel {
    public:
        Channel(unsigned buffer, float offset);
        Channel(const Channel&) = delete;
        ~Channel();
        void Apply(const Mix& mix);

    private:
        unsigned source = 0;
        bool sounding = false;
    };

    /// Null when there is no device.
    static std::unique_ptr<SoundDevice> Open();
    SoundDevice(ALCdevice* device, ALCcontext* context) : device(device), context(context) {}
    ~SoundDevice();

    /// Null while a long clip is still being decoded; ask again.
    std::unique_ptr<Channel> Start(const std::shared_ptr<AudioClip>& clip, float offset);

private:
    ALCdevice* device;
    ALCcontext* context;
    std::vector<std::shared_ptr<AudioClip>> buffered;
};

} // namespace torvane

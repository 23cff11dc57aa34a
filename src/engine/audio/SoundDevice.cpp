/*
 * Plays clips through OpenAL on the default device. The first start of a clip creates its buffer
 * and sets up the decoding; later starts share that buffer, and each gets a channel of its own. A
 * start gives null while a long clip is still being decoded. Channels, buffers, context and device
 * must go in that order, as each needs the next.
 */
#include "engine/audio/SoundDevice.h"

#include "engine/core/Log.h"

#include <AL/al.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <cstdlib>
#include <future>
#include <utility>

namespace torvane {

namespace {

/// A longer clip is decoded beside the game, so that starting it costs no frame.
constexpr float LongestDecodedAtOnce = 6;

struct Samples {
    // The decoder allocates with `malloc`, hence `free`.
    std::unique_ptr<short, void (*)(void*)> Data{nullptr, std::free};
    int Frames = 0, Channels = 0, Rate = 0;
};

Samples Decode(std::string_view ogg) {
    Samples samples;
    short* data = nullptr;
    samples.Frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(ogg.data()),
                                              static_cast<int>(ogg.size()), &samples.Channels, &samples.Rate, &data);
    samples.Data.reset(data);
    return samples;
}

} // namespace

struct SoundBuffer {
    std::future<Samples> Decoding;
    ALuint Name = 0;
    bool Undecodable = false; ///< Until it is said.

    // OpenAL ignores the name 0, so a buffer that was never filled can go too.
    ~SoundBuffer() { alDeleteBuffers(1, &Name); }

    bool Fill() {
        // The future is spent once its result is taken: the buffer is already filled.
        if (!Decoding.valid()) return true;
        // A deferred decode reports no timeout, so it passes here and runs inside `get`, on this
        // thread.
        if (Decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return false;
        const Samples samples = Decoding.get();
        Undecodable = samples.Frames <= 0;
        alGenBuffers(1, &Name);
        // An undecodable clip ends up with an empty buffer, and its voice runs its time in
        // silence. One second of stereo at 44100 Hz is 44100 * 2 * 2 = 176400 bytes.
        alBufferData(Name, samples.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.Data.get(),
                     std::max(samples.Frames, 0) * samples.Channels * static_cast<int>(sizeof(short)), samples.Rate);
        return true;
    }
};

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<SoundDevice>(device, context);
}

SoundDevice::~SoundDevice() {
    // Dropping a buffer waits for a decode still running on its thread.
    for (const auto& clip : buffered) clip->buffer.reset();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

std::unique_ptr<SoundDevice::Channel> SoundDevice::Start(const std::shared_ptr<AudioClip>& clip, float offset) {
    if (!clip->buffer) {
        const auto when = clip->Length() > LongestDecodedAtOnce ? std::launch::async : std::launch::deferred;
        clip->buffer = std::make_shared<SoundBuffer>();
        // The decoder reads the clip's own bytes, which the reference kept in `buffered` holds
        // alive.
        clip->buffer->Decoding = std::async(when, Decode, std::string_view(clip->ogg));
        buffered.push_back(clip);
    }
    if (!clip->buffer->Fill()) return nullptr;
    // Clearing the flag makes the warning appear once per buffer, not at every start.
    if (std::exchange(clip->buffer->Undecodable, false))
        Log::Warning("The asset {} cannot be decoded, and stays silent", clip->file);
    return std::make_unique<Channel>(clip->buffer->Name, offset);
}

SoundDevice::Channel::Channel(unsigned buffer, float offset) {
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    // Set after the buffer is attached, since the offset applies to that buffer.
    alSourcef(source, AL_SEC_OFFSET, offset);
}

SoundDevice::Channel::~Channel() {
    alDeleteSources(1, &source);
}

void SoundDevice::Channel::Apply(const Mix& mix) {
    alSourcef(source, AL_GAIN, mix.Gain);
    alSourcef(source, AL_PITCH, mix.Pitch);
    alSourcei(source, AL_LOOPING, mix.Loop);
    alSourcef(source, AL_REFERENCE_DISTANCE, mix.MinDistance);
    // The card's space is right-handed.
    alSource3f(source, AL_POSITION, mix.Position.x, mix.Position.y, -mix.Position.z);

    // The two are opposites when nothing has changed. Without this test, playing a source that
    // already sounds would restart it each frame.
    if (sounding != mix.Paused) return;
    sounding = !mix.Paused;
    if (sounding) alSourcePlay(source);
    else alSourcePause(source);
}

} // namespace torvane

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace torvane {

/// The length in seconds of an Ogg Vorbis stream, read from its pages without decoding it; none when the bytes are
/// not one.
std::optional<float> OggVorbisLength(std::string_view ogg);

/// An Ogg sound. Its length is known without a sound device; its samples are decoded only when one plays it.
class AudioClip {
public:
    /// By its asset path without ".ogg", such as "Audio/Effects/Turbine". Null when there is no such file.
    static std::shared_ptr<AudioClip> Load(std::string_view path);

    AudioClip(std::string_view path, std::string bytes);

    /// The last part of its path.
    const std::string& Name() const { return name; }
    float Length() const { return seconds; }

private:
    friend class SoundDevice;
    std::string name;
    std::string file; ///< Its asset, for what is said about it.
    std::string ogg;
    float seconds = 0;
    std::shared_ptr<struct SoundBuffer> buffer;
};

} // namespace torvane

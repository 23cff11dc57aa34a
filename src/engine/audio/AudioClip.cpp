#include "engine/audio/AudioClip.h"

#include "engine/core/Assets.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <map>

namespace torvane {

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    static std::map<std::string, std::shared_ptr<AudioClip>> loaded;
    const std::string file = std::string(path) + ".ogg";
    std::shared_ptr<AudioClip>& clip = loaded[file];
    if (!clip && Assets::Exists(file)) clip = std::make_shared<AudioClip>(path, Assets::Read(file));
    return clip;
}

AudioClip::AudioClip(std::string_view path, std::string bytes)
    : name(path.substr(path.rfind('/') + 1)), ogg(std::move(bytes)) {
    int error = 0;
    stb_vorbis* stream = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(ogg.data()),
                                                static_cast<int>(ogg.size()), &error, nullptr);
    if (!stream) throw AssetError("the asset " + std::string(path) + ".ogg is not a readable sound");
    seconds = stb_vorbis_stream_length_in_seconds(stream);
    stb_vorbis_close(stream);
}

} // namespace torvane

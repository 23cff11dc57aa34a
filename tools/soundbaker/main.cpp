/*
 * Bakes sound clips into the folder named on the command line. Clips built in code are joined by
 * those read from two YAML files there, filtered by name, and baked one by one; standard
 * exceptions end in `main` as a message and exit code 1.
 */
#include "Effects.h"
#include "Music.h"
#include "Radio.h"

#include <algorithm>
#include <fmt/format.h>
#include <span>
#include <yaml-cpp/yaml.h>

namespace torvane {
namespace {

std::vector<Clip> ReadClips(const std::filesystem::path& file, std::vector<Clip> (*read)(const YAML::Node&)) {
    try {
        return read(YAML::LoadFile(file));
    } catch (const YAML::Exception& error) {
        // The library counts lines from 0, hence the `+ 1`; a file that cannot be opened has line
        // -1 and shows as 0.
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
    }
}

/// Bakes the clips whose names start with one of the prefixes, or all of them when there is none.
void BakeFolder(const std::filesystem::path& folder, std::span<char*> prefixes) {
    std::vector<Clip> clips = EffectClips();
    std::ranges::move(ReadClips(folder / "radio.yaml", RadioClips), std::back_inserter(clips));
    std::ranges::move(ReadClips(folder / "music.yaml", MusicClips), std::back_inserter(clips));
    if (!prefixes.empty())
        std::erase_if(clips, [&](const Clip& clip) {
            return std::ranges::none_of(prefixes, [&](const char* prefix) { return clip.Name.starts_with(prefix); });
        });
    // Checked before the first bake, so unmatched prefixes write nothing.
    if (clips.empty()) throw std::runtime_error("no clip has such a name");
    for (const Clip& clip : clips) Bake(clip, folder);
}

} // namespace
} // namespace torvane

int main(int argc, char** argv) {
    try {
        if (argc < 2) throw std::runtime_error("usage: soundbaker AUDIO_FOLDER [START_OF_CLIP_NAME...]");
        torvane::BakeFolder(argv[1], {argv + 2, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "soundbaker: {}\n", error.what());
        return 1;
    }
}

#pragma once

#include "Noise.h"

#include <filesystem>
#include <string>

namespace torvane {

/// One signal for mono, which the game can place in space, or left and right.
using Channels = std::vector<Signal>;

enum class Playback { Once, Loop };

/// A sound of the game and the way to make it.
struct Clip {
    /// The path below the audio folder, without an extension.
    std::string Name;
    Playback Played;
    /// RMS of the loudest 0.4 s, in decibels below full scale. A clip whose peaks leave no room comes out quieter.
    double Level;
    std::function<Channels(Noise&)> Render;
};

/// Renders a clip, sets its level and writes it below `folder`; then decodes the file and prints its figures.
/// Throws if what a player would hear clips, or clicks where it loops.
void Bake(const Clip& clip, const std::filesystem::path& folder);

} // namespace torvane

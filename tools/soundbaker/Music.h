#pragma once

#include "Clip.h"

namespace YAML {
class Node;
}

namespace torvane {

/// A stereo clip for each piece of the score, whose notation is explained at the top of music.yaml.
std::vector<Clip> MusicClips(const YAML::Node& score);

} // namespace torvane

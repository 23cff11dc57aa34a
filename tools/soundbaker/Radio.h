#pragma once

#include "Clip.h"

namespace YAML {
class Node;
}

namespace torvane {

/// A clip for each call of the radio script, and the open channel that is heard between calls.
std::vector<Clip> RadioClips(const YAML::Node& script);

} // namespace torvane

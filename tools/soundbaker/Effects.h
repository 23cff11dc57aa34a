#pragma once

#include "Clip.h"

namespace torvane {

/// The sounds of aircraft, deck, weather and interface, each a short recipe of noise bands and tones.
std::vector<Clip> EffectClips();

} // namespace torvane

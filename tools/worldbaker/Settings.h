#pragma once

#include "Airport.h"
#include "Relief.h"

namespace torvane::baker {

/// Writes the image with one pixel for each quadro: red is its set of ground textures, judged from a satellite
/// picture, and green the part of the world that it lies in.
void WriteSettingsImage(const Sources& sources, const Relief& relief, const std::vector<Airport>& airports,
                        const Path& file);

} // namespace torvane::baker

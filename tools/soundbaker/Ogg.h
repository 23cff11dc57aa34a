#pragma once

#include "Clip.h"

namespace torvane {

/// Writes Ogg Vorbis; the same sound gives the same bytes. Both throw when they fail.
void WriteOgg(const std::filesystem::path& file, const Channels& channels);
Channels ReadOgg(const std::filesystem::path& file);

} // namespace torvane

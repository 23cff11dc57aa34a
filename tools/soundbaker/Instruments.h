#pragma once

#include "Noise.h"

namespace torvane {

/// Plays one note, held for `seconds` and then left to ring out.
using Instrument = Signal (*)(double frequency, double seconds, Noise& noise);

/// The instrument of that name, or null.
Instrument FindInstrument(std::string_view name);

} // namespace torvane

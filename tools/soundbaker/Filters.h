#pragma once

#include "Signal.h"

namespace torvane {

/// Second-order filters: 12 dB an octave beyond the corner.
Signal LowPass(Signal signal, double corner);
Signal HighPass(Signal signal, double corner);
/// 24 dB an octave on either side.
Signal BandPass(const Signal& signal, double low, double high);

/// The reverberation alone, 60 dB down after `decay` seconds. Two slightly different sizes make a stereo pair.
Signal Reverb(Signal signal, double decay, double size = 1);

} // namespace torvane

#pragma once

#include "aircraft/Aircraft.h"

namespace torvane {

// The types that differ only in their tuning.
using Aircraft_A6 = Aircraft;
using Aircraft_A10 = Aircraft;
using Aircraft_EF = Aircraft;
using Aircraft_F4E = Aircraft;
using Aircraft_F16 = Aircraft;
using Aircraft_F18 = Aircraft;
using Aircraft_F22 = Aircraft;
using Aircraft_F104 = Aircraft;
using Aircraft_M29 = Aircraft;
using Aircraft_RAFALE = Aircraft;
using Aircraft_SU47 = Aircraft;

/// Light and short, so its tuning gives the wire a softer pull.
class Aircraft_A7 : public Aircraft {};

} // namespace torvane

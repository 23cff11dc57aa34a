/*
 * Derives distance and bearing from two positions and formats the state as one line of text.
 */
#include "navigation/KW_NavigationState.h"

#include "aircraft/StateManager.h"
#include "game/maths/Units.h"

#include <fmt/format.h>

namespace torvane {

void KW_NavigationState::PointAt(Vec3 target, Vec3 aircraft) {
    Position = target;
    // The distance is the slant one, height included, while the signed heading turns 270 into -90.
    Distance = Length(target - aircraft);
    Heading = SignedAngle(HeadingOf(target - aircraft));
}

std::string KW_NavigationState::ToString() const {
    // Speed and altitude are converted for reading: 70 m/s prints as 136 knots.
    return fmt::format("[Target:{} ILSState:isAirportIstantiate:{} inRange:{} isAlignedForLanding:{} vAngle:{} "
                       "hAngle:{} TargetSpeed:{:.0f} TargetAlt:{:.0f} ]",
                       Ident, isILSAvailable, isInRange, isAlignedForLanding, VAngle, HAngle, targetSpeed / Units::Knot,
                       targetAltitude / Units::Foot);
}

} // namespace torvane

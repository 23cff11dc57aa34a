/*
 * Copies the names of a waypoint, which must not be null, before moving its pointer.
 */
#include "navigation/KW_NavigationTarget.h"

#include "world/KW_Waypoint.h"

namespace torvane {

KW_NavigationTarget::KW_NavigationTarget(std::shared_ptr<const KW_Waypoint> waypoint)
    : uid(waypoint->uid), Ident(waypoint->Ident), Waypoint(std::move(waypoint)) {}

} // namespace torvane

/*
 * Each frame matches the surface collider's centre to the water's, then shifts the object sideways
 * once an active aircraft strays too far from it.
 */
#include "world/sea/OceanMove.h"

#include "aircraft/Aircraft.h"
#include "engine/physics/Collider.h"
#include "levels/Level.h"

namespace torvane {

void OceanMove::OnFrame(float /*dt*/) {
    if (Surface->Center() != Water->Center()) Surface->SetCenter(Water->Center());
    if (!Level::ActiveLevel || !Level::ActiveLevel->ActiveAircraft) return;
    const Vec2 offset = Horizontal(Level::ActiveLevel->ActiveAircraft->Object().Position() - Object().Position());
    // At 900 m nothing moves; at 1200 m the object jumps the whole 1200, not one stride, and keeps
    // its height.
    if (Length(offset) > Stride) Object().Move({offset.x, 0, offset.y});
}

} // namespace torvane

/*
 * Each frame this scrolls two textures to make the column swirl, and sizes the object by its
 * distance from the active aircraft.
 */
#include "levels/challenges/TargetAnimation.h"

#include "aircraft/Aircraft.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "levels/Level.h"

namespace torvane {

void TargetAnimation::OnFrame(float dt) {
    const float turn = rotateVelocity * dt;
    Column->TextureOffset.x += turn;
    Column->TextureScale = {1, 1 - Column->TextureOffset.y + std::cos(Time::Now() * scaleVelocity) * scaleAmount};
    Streaks->TextureOffset += Vec2(turn, -5 * turn);

    const float distance = Distance(Object().Position(), Level::ActiveLevel->ActiveAircraft->Object().Position());
    // With the defaults, a distance of 3200 gives 0.5 and a scale of (11.5, 25, 11.5). The floor
    // of 0.001 keeps the height above zero, as ScaleBase.y is 0.
    const float remoteness = Clamp((distance - stopZoomDistance) / maxDistance, 0.001f, 1);
    Object().SetLocalScale(ScaleBase + ScaleIncrease * remoteness);
}

} // namespace torvane

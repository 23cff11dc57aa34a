/*
 * Circles a current target and, on a countdown, replaces it with the next child of a row until the
 * last is reached. Start-up picks the aircraft if there is one; without a target the countdown
 * still runs but the camera holds still.
 */
#include "cameras/RotateAR4Test.h"

#include "aircraft/Aircraft.h"
#include "cameras/CameraSmooth.h"
#include "levels/Level.h"

namespace torvane {

void RotateAR4Test::SetTarget(SceneObject* target) {
    lastTarget = target;
    if (target) Object().SetPosition(target->Position() + StandOff * target->Forward() + Rise * AxisY);
}

void RotateAR4Test::OnStart() {
    if (auto* chase = Object().Get<CameraSmooth>()) chase->SetEnabled(false);
    const Level* level = Level::ActiveLevel.Get();
    SetTarget(level && level->ActiveAircraft ? &level->ActiveAircraft->Object() : nullptr);
}

void RotateAR4Test::OnFrame(float dt) {
    changeTime -= dt;
    if (changeTime < 0) {
        ++currentIndex;
        changeTime = Dwell;
        const int count = buildings ? buildings->ChildCount() : 0;
        // With three children, index 2 becomes 3, fails this test and is put back to 2, so the
        // target stays.
        if (currentIndex < count) SetTarget(&buildings->Child(currentIndex));
        else currentIndex = count - 1;
    }
    if (!lastTarget) return;
    const Vec3 centre = lastTarget->Position();
    Object().RotateAround(centre, AxisY, TurnRate * dt);
    Object().LookAt(centre);
}

} // namespace torvane

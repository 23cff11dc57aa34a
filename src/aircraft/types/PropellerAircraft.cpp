#include "aircraft/types/PropellerAircraft.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace torvane {

namespace {

// Degrees a second, as a camera sees them.

constexpr float IdleSpin = 30;
constexpr float SpinPerThrottle = 150;

} // namespace

void PropellerAircraft::OnStep(float dt) {
    Aircraft::OnStep(dt);
    TurnPropellers();
}

void PropellerAircraft::SetReplayFrame(const ObjectFrame& frame) {
    Aircraft::SetReplayFrame(frame);
    TurnPropellers();
}

/// As a camera sees them: creeping one way at idle, and the other way under power.
void PropellerAircraft::TurnPropellers() {
    for (SceneObject* propeller : goEliche)
        propeller->RotateLocal(AxisZ * (IdleSpin - SpinPerThrottle * Potenza) * Time::Delta());
}

} // namespace torvane

#include "aircraft/types/PropellerAircraft.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace torvane {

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
    for (SceneObject* propeller : goEliche) propeller->RotateLocal(AxisZ * (30 - 150 * Potenza) * Time::Delta());
}

} // namespace torvane

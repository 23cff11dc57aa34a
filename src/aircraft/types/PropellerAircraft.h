#pragma once

#include "aircraft/Aircraft.h"

namespace torvane {

/// An aircraft whose propellers turn with the throttle.
class PropellerAircraft : public Aircraft {
public:
    Parts goEliche;

    void OnStep(float dt) override;
    void SetReplayFrame(const ObjectFrame& frame) override;

private:
    void TurnPropellers();
};

class Aircraft_C2A : public PropellerAircraft {};

} // namespace torvane

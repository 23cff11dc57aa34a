#pragma once

#include "engine/scene/Behaviour.h"

namespace torvane {

/// A zone on deck that puts an aircraft taxiing into it on a catapult. It sits beside a trigger collider tagged
/// "Trajectory", which it switches on only while the player's aircraft has landed and is free.
class CarrierCatapultTrigger : public Behaviour {
public:
    int CarrierCatapultIndex = 0;
    Handle<SceneObject> Indicator; ///< Shown while the zone is armed.

    void OnCreate() override { Arm(false); }
    void OnFrame(float dt) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Arm(bool value);

    bool armed = false;
};

} // namespace torvane

#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

/// The camera behind the result screens: a second after it is enabled it cuts to the front of the player's aircraft,
/// and from then on circles it.
class RotateAR2 : public Behaviour {
public:
    /// Waits disabled for the end of the flight.
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame(float dt) override;

private:
    void Begin(const SceneObject& aircraft);

    Vec3 offset; ///< From the aircraft, which may be on a moving deck.
    float timeleft = 0;
    bool started = false;
};

} // namespace torvane

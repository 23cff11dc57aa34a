#pragma once

#include "aircraft/replay/ReplayObject.h"

namespace torvane {

class Aircraft;
class WheelCollider;

/// One wheel of the player's aircraft, beside its collider. It tells the aircraft what it stands on, roughens the
/// ride, and moves its strut and tyre.
class Wheel : public ReplayObject {
public:
    Handle<SceneObject> WheelMesh;  ///< Follows the suspension.
    Handle<SceneObject> WheelRMesh; ///< Spins; may be empty.
    bool Atterraggio = true;        ///< Whether it reports its contacts.
    float WheelRadius = 0;

    void OnCreate() override;
    void OnStep(float dt) override;

    std::unique_ptr<ObjectFrame> RecordReplayFrame() override;
    void SetReplayFrame(const ObjectFrame& frame) override;

private:
    float HangingFoot() const;
    void Spin(float dt);
    void Roughen(float dt);

    Handle<Aircraft> aircraft;
    Handle<WheelCollider> wheelCollider;
    float initialRadius = 0;
    float currentPositionY = 0; ///< The tyre's foot, in this object's space.
    float wheelMeshOffsetY = 0;
};

} // namespace torvane

#pragma once

#include "aircraft/replay/ReplayObject.h"

namespace torvane {

class LineRenderer;

/// An arresting wire, beside its line renderer and a trigger collider tagged "Trajectory". The aircraft's spring ties
/// to the rigid body of the object named "cavo" and the wire's number.
class CarrierWire : public ReplayObject {
public:
    int WireNumber = 1;
    Handle<SceneObject> WireEndA, WireEndB;

    void OnCreate() override;
    void OnLateFrame(float dt) override;

    /// Bends the wire to the player's hook for as long as that holds it.
    void Agganciato();

    void InitReplay(const ObjectFrame& /*frame*/) override {}
    void SetReplayFrame(const ObjectFrame& frame) override;

private:
    void DrawStraight();
    void DrawCaught(const SceneObject& hook);

    Handle<LineRenderer> linerenderer;
    bool agganciato = false;
};

} // namespace torvane

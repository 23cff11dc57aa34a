#pragma once

#include "cameras/CameraTouchBase.h"

namespace torvane {

/// Looking around in the outside views.
class CameraTouch : public CameraTouchBase {};

/// Looking around in the cockpit. It turns its own object and the level's cockpit camera by the pan that comes back
/// from the hub, and until the player pans it looks into the turn.
class CameraCockpitTouch : public CameraTouchBase {
public:
    void SetPanAngle(float x, float y) { pan = {x, y}; }

    void OnFrame(float dt) override;

private:
    void Output(float dt) override;
    void TurnHead(float dt);

    Vec2 pan;
};

/// Looking around from the controller of a remote flight, which smooths values of its own.
class CameraRemoteTouch : public CameraTouchBase {
public:
    CameraRemoteTouch() : CameraTouchBase({{0.5f, 0.5f}, {0.4f, 0.5f}}) {}

    void Reset() override;

private:
    void Output(float dt) override;

    Vec2 PanAngle;
    float Zoom = 0;
};

} // namespace torvane

#pragma once

#include "aircraft/replay/ReplayObject.h"
#include "cameras/CameraOrbit.h"

namespace torvane {

/// Records the chase view, and plays it back as the replay's follow camera, which the player can swing round.
class CameraGroupReplayController : public ReplayObject {
public:
    void SetPanAngle(float x, float y) { orbit.Pan = {x, y}; }

    std::unique_ptr<ObjectFrame> RecordReplayFrame() override;
    void InitReplay(const ObjectFrame& frame) override;
    void SetReplayFrame(const ObjectFrame& frame) override;

private:
    CameraOrbit orbit;
    float lastUpdateTime = 0;
};

} // namespace torvane

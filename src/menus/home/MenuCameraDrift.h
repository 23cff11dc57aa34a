#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

/// Circles its object slowly round a point, looking at it: the menu's live backdrop. It runs in real time.
class MenuCameraDrift : public Behaviour {
public:
    Vec3 Target;
    float Radius = 24, Height = 4;
    float Bearing = 35; ///< Degrees from the point's +z, towards +x.
    float DegreesPerSecond = 2.5f;

    void OnStart() override { Place(); }
    void OnFrame(float dt) override;

private:
    void Place();
};

} // namespace torvane

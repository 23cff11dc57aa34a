#pragma once

#include "engine/core/Maths.h"
#include "engine/scene/Behaviour.h"

namespace torvane {

/// Turns steadily in real time, so that a waiting sign keeps turning through a pause.
class SimpleRotation : public Behaviour {
public:
    Vec3 angle{0, 0, -1}; ///< Degrees a second about the object's own axes.

    void OnFrame(float dt) override;

private:
    float lasttime = 0;
};

} // namespace torvane

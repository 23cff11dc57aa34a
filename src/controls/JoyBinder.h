#pragma once

#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

namespace torvane {

/// What one named axis drives.
struct JoyMapping {
    enum class JoyMappingType { Brake, Throttle, MultiThrootle, Flap, Rudder };

    std::string AxisName;
    JoyMappingType MapType = JoyMappingType::Throttle;
    /// The axis centres itself, and lets go of its control while it is centred.
    bool IsKeyboard = false;
    Handle<SceneObject> target; ///< Carries the slider; the rudder needs none.

    float lastValue = 0;
    bool started = false; ///< An axis that has never moved leaves its control alone.
};

/// Lets levers and sticks set the panel's sliders and the rudder by their position.
class JoyBinder : public Behaviour {
public:
    std::vector<JoyMapping> JoyMappings;

    void OnFrame(float dt) override;
};

} // namespace torvane

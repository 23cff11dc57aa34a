#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

struct ControlPanels {
    Handle<SceneObject> Full, Simple, Remote;
};

/// Adds the three control panels, all inactive.
ControlPanels BuildControlPanels(SceneObject& canvas);
/// Adds the panel of a remote controller, inactive.
SceneObject& BuildControllerPanel(SceneObject& canvas);

} // namespace torvane

#pragma once

#include "engine/scene/SceneObject.h"

#include <map>

namespace torvane {

class SingleControlManager;

/// The controller's side of a remote flight. Its scene holds a control panel and instruments but no aircraft; it asks
/// the host to start the flight that this device's player chose.
class RemoteController : public Behaviour {
public:
    static inline Handle<RemoteController> instance;

    Handle<SceneObject> Controls;
    /// The panel's controls by name, the inactive ones too.
    std::map<std::string, Handle<SingleControlManager>> SingleControls;

    /// Has every control show what the input hub holds.
    void SynchroniseControls();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float dt) override;
};

} // namespace torvane

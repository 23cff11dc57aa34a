#pragma once

#include "engine/scene/SceneObject.h"

#include <string>

namespace torvane {

/// Starts a flight scene: it instantiates the level template of the selected catalogue entry, and holds the parts of
/// the scene that the level needs.
class Manager : public Behaviour {
public:
    static inline Handle<Manager> instance;

    Handle<SceneObject> ControlsFull, ControlsSimple, ControlsRemote;
    Handle<SceneObject> GUIMessage;
    /// Shown while the reconnaissance camera runs.
    Handle<SceneObject> TargetCamera, TargetCameraTimeRec;
    /// What the outside camera sees in a replay, where it draws the aircraft too.
    LayerMask MainCameraFullMask = 0;
    /// The entry and the aircraft of a scene that is opened without the menus.
    std::string TestLevel = "0101";
    std::string TestAircraft;

    void OnCreate() override;
};

} // namespace torvane

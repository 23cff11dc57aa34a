#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

/// The root of a control panel: the groups that the level and the input hub switch on and off, and the actions of its
/// two buttons. A panel starts inactive, so `instance` is the one in use from the moment that it is first shown.
class ControlPanelManager : public Behaviour {
public:
    static inline Handle<ControlPanelManager> instance;

    /// Shown by camera view.
    Handle<SceneObject> HUD, HUDLevels, HUDNumbers, Radar;
    Handle<SceneObject> LaunchButton;
    /// Shown by aircraft type.
    Handle<SceneObject> ControlsWings, ControlsVertical, ControlsRocket;

    void OnCreate() override { instance = this; }

    /// Shows the control that only this type of aircraft has, if any.
    void ShowControlOf(std::string_view aircraft) const;
    void RadarClick();
    void LaunchClick();
};

} // namespace torvane

#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

/// Registers each type's "Aircrafts/{id}/Shadow" and "Aircrafts/{id}/AircraftMenu", and the templates that they share.
void RegisterFleetTemplates();

/// Gives a scripted aircraft of a type its shadow on the ground.
void AddFastShadow(SceneObject& aircraft, std::string_view id);

} // namespace torvane

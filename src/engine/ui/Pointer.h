#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

/// Routes fingers and the mouse to touch areas, each finger on its own.
namespace Pointer {

/// The object whose touch area is uppermost at a pixel, or null.
SceneObject* ObjectAt(Vec2 pixel);
/// Where the finger whose event is being delivered is: in pixels, and in an object's own xy plane.
Vec2 Position();
Vec2 PositionIn(const SceneObject& object);
/// Where a point of an object's own plane is on the screen, in pixels.
Vec2 ScreenPoint(const SceneObject& object, Vec2 local = {});

/// The runtime calls this at the start of each frame.
void Update();

} // namespace Pointer

} // namespace torvane

#pragma once

#include "engine/scene/SceneObject.h"

#include <span>

namespace torvane {

/// Sets a moving part's angle about one of its own axes, from its rest pose. A part that the type lacks is skipped.
inline void Deflect(SceneObject* part, Vec3 axis, float degrees) {
    if (part) part->SetLocalRotation(AngleAxis(degrees, axis));
}

inline void Deflect(std::span<const Handle<SceneObject>> parts, Vec3 axis, float degrees) {
    for (SceneObject* part : parts) Deflect(part, axis, degrees);
}

} // namespace torvane

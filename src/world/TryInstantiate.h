#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace torvane {

/// Instantiates a template whose name comes from data. An unknown one is logged and gives null, so that one bad entry
/// does not keep the world from loading.
inline SceneObject* TryInstantiate(std::string_view path, SceneObject& parent, const Builder& prepare = {}) {
    if (Scene::HasTemplate(path)) return &Scene::Instantiate(path, &parent, prepare);
    Log::Error("Missing template: {}", path);
    return nullptr;
}

/// The same, at a place in the world.
inline SceneObject* TryInstantiate(std::string_view path, SceneObject& parent, Vec3 position) {
    return TryInstantiate(path, parent, [position](SceneObject& object) { object.SetPosition(position); });
}

} // namespace torvane

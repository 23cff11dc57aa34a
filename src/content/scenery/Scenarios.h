#pragma once

#include <string_view>

namespace torvane {

class SceneObject;

/// Registers the scenes "scene1", the islands, and "scene2", the canyon, and "scene0", the scene of the training
/// scenario, which returns to the menu: its lessons fly over the islands.
void RegisterScenarios();

/// Sky, sea, land, the carrier's route and every place that "scenery/SCENARIO/places.yaml" lists.
void BuildScenery(SceneObject& scene, std::string_view scenario);

} // namespace torvane

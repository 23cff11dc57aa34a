#pragma once

#include <string_view>

namespace torvane {

class SceneObject;

/// The collider by which the points of a route know a carrier.
constexpr const char* CarrierRouteCollider = "CarrierCollider";

/// Registers "Carriers/NAME" for each ship of "scenery/carriers.yaml".
void RegisterCarriers();

/// Adds a ship's looks and solid parts alone, with its wake, as the child "CAR": for a menu, or to be fitted out.
SceneObject& BuildCarrierModel(SceneObject& parent, std::string_view name);
/// Makes ahead, on any thread, what every ship keeps once built: the models of the aircraft parked on its deck.
void PrepareCarriers();

} // namespace torvane

#pragma once

#include "engine/core/Maths.h"

namespace torvane {

class KW_Airport;
class SceneObject;

/// Sets up a hand-made airport from the template "kworld/airports/IDENT". That template's first child holds the
/// airport: a child "Parts" whose children are named after the templates that fill them, a box "over_runway" for each
/// runway, and "Buildings".
void PlacePremadeAirport(const KW_Airport& airport, SceneObject& parent, Vec3 position);

} // namespace torvane

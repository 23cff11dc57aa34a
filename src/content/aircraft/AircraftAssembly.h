#pragma once

#include "content/aircraft/model/AircraftModel.h"

namespace torvane {

class Aircraft;
class AudioSource;

/// Builds on the aircraft's object what every flyable type has, from its shape and its tuning: body, model, wheels,
/// crash volumes, hook, probe, engines, sounds, effects and cameras. Returns the model, for what only some types have.
AircraftModel AssembleAircraft(Aircraft& aircraft, std::string_view id);

/// A child that sounds "Audio/Effects/{clip}" from the aircraft's place.
AudioSource& AddAircraftSound(SceneObject& aircraft, std::string_view clip);

} // namespace torvane

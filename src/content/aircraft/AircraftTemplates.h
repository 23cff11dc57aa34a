#pragma once

namespace torvane {

/// Registers "Aircrafts/{id}/Aircraft", the flyable aircraft, for each type.
void RegisterAircraftTemplates();

} // namespace torvane

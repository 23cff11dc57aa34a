#pragma once

namespace torvane {

/// The templates that generated airports are built into: their ground, their lights and the building kit.
void RegisterAirportTemplates();

} // namespace torvane

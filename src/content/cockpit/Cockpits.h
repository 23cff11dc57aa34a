#pragma once

namespace torvane {

/// The cockpit of every type, and the shared pieces of the flight's instruments.
void RegisterCockpits();

} // namespace torvane

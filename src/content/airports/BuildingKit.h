#pragma once

namespace torvane {

/// Terminal parts for every footprint, kind and variant that a building code can name, and the towers and hangars.
void RegisterBuildingKit();

} // namespace torvane

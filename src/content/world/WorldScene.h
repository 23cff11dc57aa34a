#pragma once

namespace torvane {

/// Registers "scene6", the flight over the real world, and the landmarks that stand in it.
void RegisterWorldScene();

} // namespace torvane

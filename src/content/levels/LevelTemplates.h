#pragma once

namespace torvane {

/// Registers "Levels/NAME" for each entry of "levels/levels.yaml", and the markers that levels put in the scene.
void RegisterLevels();

} // namespace torvane

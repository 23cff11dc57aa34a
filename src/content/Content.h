#pragma once

namespace torvane {

/// Makes every scene and template of the game known to the engine. Called once, before the first scene loads.
void RegisterContent();

} // namespace torvane

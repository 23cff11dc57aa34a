#pragma once

namespace torvane {

/// Registers the scenes "start" (configuration and consent), "intro" (the title) and "menu", with the templates of
/// their lists.
void RegisterMenuScenes();

} // namespace torvane

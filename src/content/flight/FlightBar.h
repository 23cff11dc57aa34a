#pragma once

namespace torvane {

class MenuMaster;

/// The two screens that leave the picture clear but for a few buttons: "InGame" and "Replay".
void AddInGameView(MenuMaster& menus);
void AddReplayView(MenuMaster& menus);

} // namespace torvane

#pragma once

namespace torvane {

class MenuMaster;

/// The two screens that leave the picture clear but for a few buttons: "InGame" and "Replay".
void AddInGameView(MenuMaster& menus);
/// The same on a remote controller, without the buttons that need a level.
void AddControllerInGameView(MenuMaster& menus);
void AddReplayView(MenuMaster& menus);

} // namespace torvane

#pragma once

namespace torvane {

class MenuMaster;

/// Registers the network object "Menu/Manager" and the controller's scene, "remote".
void RegisterRemoteContent();
/// Adds the views "Server" and "Remote" to the menu scene.
void AddPairingViews(MenuMaster& menus);

} // namespace torvane

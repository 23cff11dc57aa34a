/*
 * Starts the host or client side of the connection when its screen opens and shows its progress in
 * one label. Both views poll the shared `KNetworkManager` each frame for the other device's
 * address. Leaving with the back key closes that side again and returns to the settings.
 */
#include "menus/remote/PairingViews.h"

#include "engine/core/Text.h"
#include "engine/platform/Device.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "game/Master.h"
#include "menus/framework/MenuMaster.h"
#include "remote/KNetworkManager.h"
#include "remote/NetworkMain.h"

namespace torvane {

namespace {

std::string OwnAddress() {
    const std::string address = Device::LocalAddress();
    return address.empty() ? "–.–.–.–" : address;
}

std::string Say(std::string_view key, const std::string& address) {
    return Text::Fill(Localization::Get(key), address);
}

} // namespace

void MenuViewServer::InitView() {
    MenuView::InitView();
    KNetworkManager::EnsureExists();
    // A server that is already running is kept, so opening this screen again does not start a
    // second one.
    if (!NetworkMain::IsServer) KNetworkManager::instance->KStartServer();
    // Looked up once, as `OnFrame` rebuilds the text each frame.
    ownAddress = OwnAddress();
    // Fills the label at once, before the first regular frame.
    OnFrame(0);
}

void MenuViewServer::OnFrame(float /*dt*/) {
    LblText->Text = Say("serverhelp", ownAddress) + "\n\n" +
                    Say(Master::RemoteControlled ? "networkhelp2" : "networkhelp", KNetworkManager::instance->clientIP);
}

void MenuViewServer::Back() {
    KNetworkManager::instance->KCloseServer();
    MenuMaster::instance->LoadView("Settings");
}

void MenuViewRemote::InitView() {
    MenuView::InitView();
    connected = false;
    KNetworkManager::EnsureExists();
    KNetworkManager::instance->KStartClient();
    LblText->Text = Say("serversearch", OwnAddress()) + "\n\n" + Localization::Get("networkhelp");
}

void MenuViewRemote::OnFrame(float /*dt*/) {
    const std::string& host = KNetworkManager::instance->ServerIP;
    // The empty test comes first, so `connected` is set only once a host is known; from then on
    // the message and the delayed call are not repeated.
    if (host.empty() || std::exchange(connected, true)) return;
    LblText->Text = Say("connectedto", host);
    CallAfter("Home", 1, [this] { Home(); });
}

void MenuViewRemote::Home() {
    // The connection itself has usually opened that screen by now, and the player may have moved on.
    if (MenuMaster::instance->ActiveMenuView == this) MenuMaster::instance->LoadView("Home");
}

void MenuViewRemote::Back() {
    KNetworkManager::instance->KStopClient();
    MenuMaster::instance->LoadView("Settings");
}

} // namespace torvane

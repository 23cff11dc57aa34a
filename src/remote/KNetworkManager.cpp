/*
 * Runs the link between a host, which flies, and a controller, which steers it from another
 * device. KStartServer listens and announces itself; KStartClient searches and joins the host it
 * finds. OnFrame then takes events off the link: a connection creates NetworkMain, received bytes
 * go to it, and a lost link leads through Disconnect back to the menu. The commands at the end run
 * on both sides: the controller forwards them, and the host carries them out.
 */
#include "remote/KNetworkManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "levels/Level.h"
#include "levels/steps/FlightSteps.h"
#include "menus/flight/MenuViewReplay.h"
#include "menus/framework/MenuMaster.h"
#include "remote/GuestSettings.h"
#include "remote/LANBroadcastService.h"
#include "remote/NetworkMain.h"

namespace torvane {

using namespace Protocol;

namespace {

/// Several seconds of a flight's traffic; what a flood adds waits for the next frame.
constexpr int EventsPerFrame = 2000;

// Pause, replay and time scale are global and outlast the scene, so they are reset before the menu
// loads.
void ReturnToMenu(std::string_view view) {
    Master::GameState = eGameState::MENU;
    Master::ActiveMenu = view;
    Master::Replay = false;
    Master::SetPaused(false);
    Time::SetScale(1);
    Scene::Load("menu");
}

void DriveReplay(const Command<>& command, void (MenuViewReplay::*action)()) {
    if (NetworkMain::Forward(command) || !MenuMaster::instance) return;
    // The cast gives null when another view is open, and the command is then ignored.
    if (auto* replay = dynamic_cast<MenuViewReplay*>(MenuMaster::instance->ActiveMenuView.Get())) (replay->*action)();
}

} // namespace

void KNetworkManager::EnsureExists() {
    if (!Scene::Find("Manager")) Scene::Instantiate("Menu/Manager");
}

void KNetworkManager::OnCreate() {
    instance = this;
    // EnsureExists searches by this name, and the object outlives scene changes, so a second one
    // is not created.
    Object().Name = "Manager";
    Scene::KeepAcrossScenes(Object());
}

LANBroadcastService& KNetworkManager::Discovery() const {
    return *Object().Get<LANBroadcastService>();
}

void KNetworkManager::KStartServer() {
    // Disconnect clears the hosting flag, so it has to run before the flag is set.
    Disconnect();
    hosting = true;
    link = Link::Listen(GamePort, Greeting);
    if (link) Discovery().StartAnnounceBroadCasting();
}

void KNetworkManager::KStartClient() {
    Disconnect();
    Discovery().StartSearchBroadCasting([this](const std::string& host) { KJoinServercb(host); }, [] {});
}

void KNetworkManager::KJoinServercb(const std::string& strIP) {
    Discovery().StopBroadCasting();
    ServerIP = strIP;
    link = Link::Connect(strIP, GamePort, Greeting);
}

void KNetworkManager::KCloseServer() {
    Disconnect();
    ReturnToMenu("Settings");
}

void KNetworkManager::KStopClient() {
    KCloseServer();
}

void KNetworkManager::Disconnect() {
    link.reset();
    hosting = false;
    clientIP.clear();
    ServerIP.clear();
    Discovery().StopBroadCasting();
    if (NetworkMain::instance) NetworkMain::instance->Object().Destroy();

    Master::RemoteControlled = false;
    // The exchange restores the settings only if a controller was connected. Starting a server
    // without an earlier link therefore leaves them alone, and so does a second Disconnect.
    if (std::exchange(NetworkMain::IsServer, false)) GuestSettings::Return();
    if (std::exchange(NetworkMain::IsClient, false)) Master::RestoreSound();
}

void KNetworkManager::OnFrame(float /*dt*/) {
    // The link is tested on each pass because handling a lost connection resets it inside the
    // loop.
    for (int count = 0; link && count < EventsPerFrame; ++count) {
        const std::optional<Link::Event> event = link->Poll();
        if (!event) return;
        switch (event->What) {
        case Link::Event::Kind::Connected: OnConnected(); break;
        case Link::Event::Kind::Received: NetworkMain::Receive(event->Bytes); break;
        // The flag still tells the side here; the handler's Disconnect clears it.
        case Link::Event::Kind::Disconnected: hosting ? OnServerDisconnect() : OnClientDisconnect(); break;
        }
    }
}

void KNetworkManager::OnLateFrame(float /*dt*/) {
    if (link) link->Flush();
}

void KNetworkManager::OnConnected() {
    Scene::Create("NetworkMain").Add<NetworkMain>(link);
    // Only the host counts as remote controlled. Disconnect uses these two flags to decide what to
    // restore: settings on the host, sound on the controller.
    NetworkMain::IsServer = Master::RemoteControlled = hosting;
    NetworkMain::IsClient = !hosting;
    if (hosting) {
        Discovery().StopBroadCasting();
        clientIP = link->PeerAddress();
    } else {
        Master::SetSoundOff();
        if (MenuMaster::instance) MenuMaster::instance->LoadView("Home");
    }
}

void KNetworkManager::OnServerDisconnect() {
    Log::Info("BBB");
    KCloseServer();
}

void KNetworkManager::OnClientDisconnect() {
    Log::Info("AAA");
    KStopClient();
}

void KNetworkManager::EndClient() {
    Level* level = Level::ActiveLevel;
    // Forward returns true on the controller, which then leaves the rest to the host. There the
    // command counts only during a flight that has started and not yet ended.
    if (NetworkMain::Forward(CmdEndClient) || !level || !level->Started || level->HasEnded()) return;
    Master::SetPaused(false);
    // Ending a free flight is a success, so its step is marked accomplished before the win; any
    // other flight ends as lost.
    if (!dynamic_cast<LevelStep_FreeFlight*>(level->CurrentStep)) return level->GameOver();
    level->CurrentStep->Accomplished = true;
    level->Win();
}

void KNetworkManager::LoadNetworkMenuServer() {
    if (!NetworkMain::Forward(CmdLoadNetworkMenuServer)) ReturnToMenu("Server");
}

void KNetworkManager::LoadReplayServer() {
    if (NetworkMain::Forward(CmdLoadReplayServer)) return;
    // The replay opens only once the flight has ended.
    if (Level::ActiveLevel && Level::ActiveLevel->HasEnded()) MenuMaster::instance->LoadView("Replay");
}

void KNetworkManager::ReplayBackServer() {
    DriveReplay(CmdReplayBackServer, &MenuViewReplay::Back);
}
void KNetworkManager::ReplayRestartServer() {
    DriveReplay(CmdReplayRestartServer, &MenuViewReplay::Restart);
}
void KNetworkManager::ReplayPlayPauseServer() {
    DriveReplay(CmdReplayPlayPauseServer, &MenuViewReplay::PlayPause);
}
void KNetworkManager::ReplayViewServer() {
    DriveReplay(CmdReplayViewServer, &MenuViewReplay::View);
}

} // namespace torvane

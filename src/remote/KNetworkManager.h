#pragma once

#include "engine/net/Link.h"
#include "engine/scene/Behaviour.h"

namespace torvane {

class LANBroadcastService;

/// Starts and ends remote mode, and owns the connection. It lives across scenes, on the object "Manager". The host is
/// the device that runs the flight; the controller, its client, flies it.
class KNetworkManager : public Behaviour {
public:
    static inline Handle<KNetworkManager> instance;
    /// Instantiates "Menu/Manager" unless that is there.
    static void EnsureExists();

    std::string clientIP; ///< On a host, its controller.
    std::string ServerIP; ///< On a controller, the host that it has found.

    void KStartServer();
    void KStartClient();
    void KJoinServercb(const std::string& strIP);
    /// These two give the device its own settings back, and return it to the menus.
    void KCloseServer();
    void KStopClient();

    // On a controller each of these asks the host, which does the work.

    /// Leaves the flight: a free flight is won, any other lost.
    void EndClient();
    void LoadNetworkMenuServer();
    void LoadReplayServer();
    void ReplayBackServer();
    void ReplayRestartServer();
    void ReplayPlayPauseServer();
    void ReplayViewServer();

    void OnCreate() override;
    void OnFrame(float dt) override;
    void OnLateFrame(float dt) override;
    void OnDestroy() override { Disconnect(); }

private:
    LANBroadcastService& Discovery() const;
    void OnConnected();
    void OnServerDisconnect();
    void OnClientDisconnect();
    void Disconnect();

    std::shared_ptr<Link> link;
    bool hosting = false;
};

} // namespace torvane

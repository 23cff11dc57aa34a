#pragma once

#include "engine/net/BroadcastSocket.h"
#include "engine/scene/Behaviour.h"

namespace torvane {

/// Lets two devices find each other: a host announces itself once a second, and a controller that searches joins the
/// first host that it hears.
class LANBroadcastService : public Behaviour {
public:
    enum class enuState { NotActive, Searching, Announcing };
    using delJoinServer = std::function<void(const std::string& strIP)>;
    using delStartServer = std::function<void()>;

    /// However many senders a flood pretends to have, no more than this are remembered.
    static constexpr std::size_t MaxSenders = 32;

    enuState State() const { return currentState; }
    const std::string& Message() const { return strMessage; }

    void StartAnnounceBroadCasting();
    /// `startServer` is called when the search ends with no host and no better peer.
    void StartSearchBroadCasting(delJoinServer connectToServer, delStartServer startServer);
    void StopBroadCasting();

    /// Notes a datagram heard during a search.
    void Hear(const BroadcastSocket::Datagram& datagram);
    /// How many senders the search remembers.
    std::size_t Heard() const { return lstReceivedMessages.size(); }
    /// The number that an address's digits make, which decides an election.
    static long long ScoreOfIP(std::string_view strIP);

    void OnFrame(float dt) override;

private:
    struct ReceivedMessage {
        std::string strIP;
        bool bIsReady;
    };

    /// False on a device with no address.
    bool StartBroadcastingSession();
    void StartSearching();
    void StopSearching() { Become(enuState::NotActive, "Search stopped."); }
    void StartAnnouncing() { Become(enuState::Announcing, "Announcing we are a server..."); }
    void StopAnnouncing() { Become(enuState::NotActive, "Announcements stopped."); }
    void Become(enuState state, std::string_view message);
    void Announce();
    void Search();
    void HoldElection();

    enuState currentState = enuState::NotActive;
    std::string strMessage;
    std::string myIp;
    std::optional<BroadcastSocket> objUDPClient;
    std::vector<ReceivedMessage> lstReceivedMessages; ///< One for each sender, in the order first heard.
    delJoinServer delWhenServerFound;
    delStartServer delWhenServerMustStarted;
    float fTimeLastMessageSent = 0, fTimeSearchStarted = 0;
};

} // namespace torvane

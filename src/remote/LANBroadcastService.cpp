/*
 * Finds a partner on the local network by broadcast datagrams, one session at a time. Starting
 * either role replaces the session before it, and from then on the frame callback does the work:
 * announcing repeats the ready text, while searching collects senders until one is ready or an
 * election makes this device the host. The delegates run from inside that callback.
 */
#include "remote/LANBroadcastService.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Time.h"
#include "game/Master.h"
#include "remote/Protocol.h"

namespace torvane {

namespace {

constexpr std::string_view ServerReady = "Torvane70";
constexpr float AnnouncementInterval = 1, SearchTime = 5; ///< Seconds.
/// Keeps a flood from holding up the frame.
constexpr int DatagramsPerFrame = 256;

} // namespace

void LANBroadcastService::StartAnnounceBroadCasting() {
    if (StartBroadcastingSession()) StartAnnouncing();
}

void LANBroadcastService::StartSearchBroadCasting(delJoinServer connectToServer, delStartServer startServer) {
    delWhenServerFound = std::move(connectToServer);
    delWhenServerMustStarted = std::move(startServer);
    if (StartBroadcastingSession()) StartSearching();
}

void LANBroadcastService::StopBroadCasting() {
    if (currentState == enuState::Announcing) StopAnnouncing();
    else if (currentState == enuState::Searching) StopSearching();
    objUDPClient.reset();
}

bool LANBroadcastService::StartBroadcastingSession() {
    // Stopping comes before the address lookup, so a device that has no address ends up NotActive
    // and without a socket, not in its former session.
    StopBroadCasting();
    try {
        myIp = Master::GetLocalIPAddress();
    } catch (const std::runtime_error& error) {
        Log::Warning("{}", error.what());
        return false;
    }
    objUDPClient.emplace(Protocol::DiscoveryPort);
    fTimeLastMessageSent = Time::Now();
    return true;
}

void LANBroadcastService::StartSearching() {
    lstReceivedMessages.clear();
    fTimeSearchStarted = Time::Now();
    Become(enuState::Searching, "Searching for other players...");
}

void LANBroadcastService::Become(enuState state, std::string_view message) {
    currentState = state;
    strMessage = message;
}

void LANBroadcastService::OnFrame(float /*dt*/) {
    if (currentState == enuState::Announcing) Announce();
    else if (currentState == enuState::Searching) Search();
}

void LANBroadcastService::Announce() {
    // The start of a session counts as a send: one begun at 10.0 announces itself first on the
    // first frame after 11.0.
    if (Time::Now() <= fTimeLastMessageSent + AnnouncementInterval) return;
    objUDPClient->Broadcast(ServerReady);
    fTimeLastMessageSent = Time::Now();
}

void LANBroadcastService::Search() {
    for (int count = 0; count < DatagramsPerFrame; ++count) {
        const auto datagram = objUDPClient->Receive();
        if (!datagram) break;
        Hear(*datagram);
    }

    const auto host = std::ranges::find_if(lstReceivedMessages, &ReceivedMessage::bIsReady);
    if (host != lstReceivedMessages.end()) {
        // The state changes before the delegate runs, so a session that the delegate starts is not
        // overwritten here. It gets its own copy of the address because a new search clears the
        // list.
        Become(enuState::NotActive, "We will join");
        delWhenServerFound(std::string(host->strIP));
    } else if (Time::Now() > fTimeSearchStarted + SearchTime) {
        HoldElection();
    }
}

void LANBroadcastService::Hear(const BroadcastSocket::Datagram& datagram) {
    if (datagram.Payload.empty() || datagram.Sender == myIp) return;
    const ReceivedMessage heard{datagram.Sender, datagram.Payload == ServerReady};
    const auto known = std::ranges::find(lstReceivedMessages, heard.strIP, &ReceivedMessage::strIP);
    // Readiness sticks once heard. With 32 senders held, a ready newcomer takes the last place if
    // its holder is not ready, so a full list can still gain a host.
    if (known != lstReceivedMessages.end()) known->bIsReady |= heard.bIsReady;
    else if (lstReceivedMessages.size() < MaxSenders) lstReceivedMessages.push_back(heard);
    else if (!lstReceivedMessages.back().bIsReady && heard.bIsReady) lstReceivedMessages.back() = heard;
}

void LANBroadcastService::HoldElection() {
    const auto outscoresUs = [this](const ReceivedMessage& peer) { return ScoreOfIP(peer.strIP) > ScoreOfIP(myIp); };
    if (std::ranges::any_of(lstReceivedMessages, outscoresUs)) {
        // Losing begins a fresh five seconds with an empty list, so a peer that falls silent no
        // longer counts in the next election.
        StartSearching();
        strMessage = "Found server. Waiting for server to get ready...";
    } else {
        Become(enuState::NotActive, "We will start server.");
        delWhenServerMustStarted();
    }
}

long long LANBroadcastService::ScoreOfIP(std::string_view strIP) {
    return Text::ParseLong(Text::Replace(strIP, ".", "")).value_or(0);
}

} // namespace torvane

#include "engine/net/Link.h"

#include "engine/core/Log.h"
#include "engine/platform/Host.h"

#include <enet/enet.h>
#include <linux/filter.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <utility>

namespace torvane {

namespace {

constexpr std::size_t ChannelCount = 2;
/// More than one, so that a stranger who starts a handshake and never ends it does not lock the door.
constexpr std::size_t HandshakeSlots = 16;
/// Milliseconds of silence after which a peer is given up: long enough for it to load a scene.
constexpr enet_uint32 ShortestPatience = 5000, LongestPatience = 7000;

float lossShare = 0;

int LoseSome(ENetHost* /*host*/, ENetEvent* /*event*/) {
    static std::minstd_rand generator;
    return lossShare > 0 && std::bernoulli_distribution(lossShare)(generator);
}

void Tune(ENetPeer& peer) {
    enet_peer_timeout(&peer, 0, ShortestPatience, LongestPatience);
    // A long frame looks like congestion, and must not make the link thin out the controls.
    enet_peer_throttle_configure(&peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

/// Has the kernel drop, before it takes room in the socket's queue, every datagram that is for none of the socket's
/// slots: a flood of strangers' bytes then costs next to nothing and cannot crowd out the peer's. The protocol's
/// header starts with the id of the slot, and a request to connect, which has none yet, gives the largest id.
/// The filter sees a datagram from its UDP header on.
void AdmitOnlyItsSlots(ENetSocket socket, std::size_t slots) {
    constexpr std::uint32_t SlotIdAt = 8, IdBits = ENET_PROTOCOL_MAXIMUM_PEER_ID;
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_H | BPF_ABS, SlotIdAt),
        BPF_STMT(BPF_ALU | BPF_AND | BPF_K, IdBits),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, IdBits, 1, 0),
        BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, static_cast<std::uint32_t>(slots), 1, 0),
        BPF_STMT(BPF_RET | BPF_K, 0xFFFFFFFF),
        BPF_STMT(BPF_RET | BPF_K, 0),
    };
    const sock_fprog filter{.len = std::size(program), .filter = program};
    if (setsockopt(socket, SOL_SOCKET, SO_ATTACH_FILTER, &filter, sizeof filter) != 0)
        Log::Warning("The link cannot turn strangers' datagrams away: {}", std::strerror(errno));
}

} // namespace

struct Link::State {
    ENetHost* Socket = nullptr;
    ENetPeer* Peer = nullptr;
    std::uint32_t Protocol = 0;
    bool Listening = false;

    ~State() {
        if (Peer) enet_peer_disconnect_now(Peer, 0);
        if (Socket) enet_host_destroy(Socket);
    }

    static std::unique_ptr<State> Open(std::uint16_t port, std::size_t slots, std::uint32_t protocol) {
        ENetAddress local{ENET_HOST_ANY, port};
        if (const std::string& pinned = Host::Current().Address; !pinned.empty())
            enet_address_set_host_ip(&local, pinned.c_str());
        auto state = std::make_unique<State>();
        state->Socket = enet_initialize() == 0 ? enet_host_create(&local, slots, ChannelCount, 0, 0) : nullptr;
        if (!state->Socket) {
            Log::Warning("UDP port {} cannot be opened", port);
            return nullptr;
        }
        state->Socket->maximumPacketSize = LargestPacket;
        AdmitOnlyItsSlots(state->Socket->socket, slots);
        state->Socket->intercept = LoseSome;
        state->Protocol = protocol;
        return state;
    }

    std::optional<Event> Greet(const ENetEvent& event) {
        if (Listening && !Peer && event.data == Protocol) Peer = event.peer;
        if (event.peer != Peer) {
            enet_peer_disconnect_now(event.peer, 0);
            return {};
        }
        Tune(*Peer);
        return Event{Event::Kind::Connected};
    }

    std::optional<Event> Translate(const ENetEvent& event) {
        const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet, enet_packet_destroy);
        if (event.type == ENET_EVENT_TYPE_CONNECT) return Greet(event);
        if (event.peer != Peer) return {};
        if (packet) return Event{Event::Kind::Received, std::string(packet->data, packet->data + packet->dataLength)};
        Peer = nullptr;
        return Event{Event::Kind::Disconnected};
    }
};

Link::Link(std::unique_ptr<State> state) : state(std::move(state)) {}

Link::~Link() = default;

std::unique_ptr<Link> Link::Listen(std::uint16_t port, std::uint32_t protocol) {
    std::unique_ptr<State> state = State::Open(port, HandshakeSlots, protocol);
    if (!state) return nullptr;
    state->Listening = true;
    return std::make_unique<Link>(std::move(state));
}

std::unique_ptr<Link> Link::Connect(const std::string& address, std::uint16_t port, std::uint32_t protocol) {
    ENetAddress remote{.port = port};
    std::unique_ptr<State> state = State::Open(ENET_PORT_ANY, 1, protocol);
    if (!state || enet_address_set_host_ip(&remote, address.c_str()) != 0) return nullptr;
    state->Peer = enet_host_connect(state->Socket, &remote, ChannelCount, protocol);
    enet_peer_timeout(state->Peer, 0, ShortestPatience, LongestPatience);
    return std::make_unique<Link>(std::move(state));
}

std::optional<Link::Event> Link::Poll() {
    for (ENetEvent raw; enet_host_service(state->Socket, &raw, 0) > 0;)
        if (std::optional<Event> event = state->Translate(raw)) return event;
    return {};
}

void Link::Send(Channel channel, std::string_view bytes) {
    if (!state->Peer) return;
    ENetPacket* packet =
        enet_packet_create(bytes.data(), bytes.size(), channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (enet_peer_send(state->Peer, static_cast<enet_uint8>(channel), packet) != 0) enet_packet_destroy(packet);
}

void Link::Flush() {
    enet_host_flush(state->Socket);
}

std::string Link::PeerAddress() const {
    char text[16] = "";
    if (state->Peer) enet_address_get_host_ip(&state->Peer->address, text, sizeof text);
    return text;
}

void Link::SimulateLoss(float share) {
    lossShare = share;
}

} // namespace torvane

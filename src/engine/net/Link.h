#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace torvane {

enum class Channel : std::uint8_t {
    Reliable,  ///< Everything arrives, in order.
    Unreliable ///< A packet may be lost, but never arrives after a later one.
};

/// A connection with exactly one peer. It never blocks: poll it each frame. Whoever else connects, or gives another
/// `protocol` number, is turned away unheard. Destroying it says goodbye.
class Link {
public:
    static constexpr std::size_t LargestPacket = 4096;

    struct Event {
        enum class Kind { Connected, Received, Disconnected };
        Kind What;
        std::string Bytes;
    };

    /// Both give null, and log why, when no socket can be had. A peer that never answers counts as disconnected.
    static std::unique_ptr<Link> Listen(std::uint16_t port, std::uint32_t protocol);
    static std::unique_ptr<Link> Connect(const std::string& address, std::uint16_t port, std::uint32_t protocol);

    struct State;
    explicit Link(std::unique_ptr<State> state);
    ~Link();

    std::optional<Event> Poll();
    /// Queues a packet for the next `Flush` or `Poll`; with no peer it is dropped.
    void Send(Channel channel, std::string_view bytes);
    void Flush();
    /// In dotted decimal; empty with no peer.
    std::string PeerAddress() const;

    /// Makes every link lose this share of the datagrams that reach it, to try the game on a poor network.
    static void SimulateLoss(float share);

private:
    std::unique_ptr<State> state;
};

} // namespace torvane

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torvane {

/// Speaks to, and hears, everyone on one UDP port of the local network. It never blocks, and several programs on one
/// machine may share the port. A socket that cannot be opened is logged and stays silent.
class BroadcastSocket {
public:
    struct Datagram {
        std::string Sender; ///< In dotted decimal.
        std::string Payload;
    };

    explicit BroadcastSocket(std::uint16_t port);
    BroadcastSocket(const BroadcastSocket&) = delete;
    ~BroadcastSocket();

    /// Sends from the device's own address.
    void Broadcast(std::string_view payload) const;
    /// The next datagram that is waiting; a long one is cut short.
    std::optional<Datagram> Receive() const;

private:
    int descriptor;
    std::uint16_t port;
};

} // namespace torvane

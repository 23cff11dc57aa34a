/*
 * Sends and hears UDP broadcasts on one port. Hearing uses a socket that lives as long as the
 * object and is bound to every address. Each broadcast opens another on the same port, bound to
 * the device's own address, and closes it after one datagram.
 */
#include "engine/net/BroadcastSocket.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <cstring>

namespace torvane {

namespace {

sockaddr_in Endpoint(const char* address, std::uint16_t port) {
    sockaddr_in endpoint{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, address, &endpoint.sin_addr);
    return endpoint;
}

/// Gives -1 on failure.
int OpenSocket(const sockaddr_in& local) {
    const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    // SO_REUSEADDR has to be set before `bind`, or the sender could not take the port that the
    // listener holds. Without SO_BROADCAST the kernel refuses to send to a broadcast address.
    for (const int option : {SO_REUSEADDR, SO_BROADCAST}) setsockopt(descriptor, SOL_SOCKET, option, &on, sizeof on);
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0) return descriptor;
    Log::Warning("UDP port {} cannot be opened: {}", ntohs(local.sin_port), std::strerror(errno));
    close(descriptor);
    return -1;
}

} // namespace

// Only a socket bound to no address in particular hears broadcasts.
BroadcastSocket::BroadcastSocket(std::uint16_t port) : descriptor(OpenSocket(Endpoint("0.0.0.0", port))), port(port) {}

BroadcastSocket::~BroadcastSocket() {
    close(descriptor);
}

void BroadcastSocket::Broadcast(std::string_view payload) const {
    // Bound to an address, a socket broadcasts through that address's interface, even where there is no route.
    const std::string own = Device::LocalAddress();
    const int sender = OpenSocket(Endpoint(own.c_str(), port));
    const sockaddr_in everyone = Endpoint(own.starts_with("127.") ? "127.255.255.255" : "255.255.255.255", port);
    sendto(sender, payload.data(), payload.size(), 0, reinterpret_cast<const sockaddr*>(&everyone), sizeof everyone);
    close(sender);
}

std::optional<BroadcastSocket::Datagram> BroadcastSocket::Receive() const {
    char payload[256], sender[INET_ADDRSTRLEN];
    sockaddr_in from{};
    socklen_t fromSize = sizeof from;
    const ssize_t size =
        recvfrom(descriptor, payload, sizeof payload, 0, reinterpret_cast<sockaddr*>(&from), &fromSize);
    // An empty queue and a failed read both end here, while a datagram of zero bytes is returned
    // with an empty payload.
    if (size < 0) return {};
    return Datagram{inet_ntop(AF_INET, &from.sin_addr, sender, sizeof sender), std::string(payload, size)};
}

} // namespace torvane

#pragma once

#include "remote/NetworkMain.h"
#include "remote/Protocol.h"
#include "support/CockpitTest.h"

namespace torvane {

/// The game as one device of a remote flight, with the other device's messages handed straight to it.
class RemoteTest : public CockpitTest {
public:
    ~RemoteTest() override { NetworkMain::IsServer = NetworkMain::IsClient = Master::RemoteControlled = false; }

protected:
    static void BecomeHost() { NetworkMain::IsServer = Master::RemoteControlled = true; }
    static void BecomeController() { NetworkMain::IsClient = true; }
    /// A host's flight, which only its controller starts.
    void FlyAsHost(std::string_view entry) {
        BecomeHost();
        Open(entry);
        Deliver(Protocol::CmdSetResumed);
        game.Advance(0.1f);
    }

    /// As if the other device had sent it.
    template <Protocol::Kind kind, class... Args>
    static bool Deliver(const Protocol::Message<kind, Args...>& message, const std::type_identity_t<Args>&... args) {
        return NetworkMain::Receive(message.Pack(args...));
    }
};

} // namespace torvane

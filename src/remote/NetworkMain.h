#pragma once

#include "engine/scene/Behaviour.h"
#include "remote/Protocol.h"

namespace torvane {

/// The link between the two devices of a remote flight, as the game sees it: it exists on both for as long as a
/// controller is connected, sends the messages of `Protocol`, and carries out those that arrive.
class NetworkMain : public Behaviour {
public:
    static inline Handle<NetworkMain> instance;
    static inline bool IsClient = false; ///< This device is a connected controller.
    static inline bool IsServer = false; ///< This device is a host with a connected controller.

    explicit NetworkMain(std::weak_ptr<Link> link) : link(std::move(link)) {}

    /// Sends a message to the other device. From the wrong side it only logs an error.
    template <Protocol::Kind kind, class... Args>
    static void Call(const Protocol::Message<kind, Args...>& message, const std::type_identity_t<Args>&... args) {
        Send(message, message.Pack(args...));
    }
    /// On a controller, sends a command and gives true: the operation is the host's to do.
    template <class... Args>
    static bool Forward(const Protocol::Command<Args...>& command, const std::type_identity_t<Args>&... args) {
        if (IsClient) Call(command, args...);
        return IsClient;
    }
    /// On a host, tells its controller and gives true.
    template <class... Args>
    static bool Mirror(const Protocol::Call<Args...>& call, const std::type_identity_t<Args>&... args) {
        if (IsServer) Call(call, args...);
        return IsServer;
    }

    /// The arguments of `RpcSetApproach` on this host: its current approach as its aids show it.
    static Protocol::ApproachArguments ShownApproach();

    /// Asks the host to fly a catalogue entry with this device's settings. The fuel is in kilograms.
    static void StartServerLevel(const std::string& PlayboxID, const std::string& Aircraft, float InitialFuel,
                                 const std::string& FlightPlanSerialized);

    /// Carries out a packet from the other device, and tells whether it was a sound message for this side.
    static bool Receive(std::string_view packet);

    void OnCreate() override;

private:
    static constexpr long long WrongSideLogInterval = 1000;

    static void Send(const Protocol::Signature& message, std::string_view packet);
    static void ReportWrongSide(std::string_view sentence);

    static inline long long wrongSideMessages = 0;

    std::weak_ptr<Link> link;
};

} // namespace torvane

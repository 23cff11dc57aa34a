#pragma once

#include "aircraft/AircraftState.h"
#include "engine/net/Link.h"
#include "engine/net/Packet.h"

#include <tuple>

namespace torvane {

/// Every message between the two devices of a remote flight, declared once: its name gives its id, and its type both
/// writes and reads its arguments. On the wire it is its length, its kind, its id, the link object's id, the arguments.
namespace Protocol {

constexpr std::uint16_t DiscoveryPort = 22043, GamePort = 25000;
/// There is only ever one object on the link.
constexpr std::uint32_t LinkObjectId = 1;

enum class Kind : std::uint16_t { Call = 2, Command = 5 };

constexpr std::uint32_t Hash(std::string_view text, std::uint32_t hash = 0) {
    for (const char character : text) hash = hash * 31 + character;
    return hash;
}

/// What a controller must greet a host with.
constexpr std::uint32_t Greeting = Hash("NetworkMain");

constexpr auto LastOf(eAereoState /*state*/) {
    return eAereoState::AMMARATO;
}
constexpr auto LastOf(eGearState /*state*/) {
    return eGearState::TOUP;
}

/// The part of a message that does not depend on its arguments.
struct Signature {
    Kind Type;
    std::string_view Name;
    Channel Carrier = Channel::Reliable;

    constexpr std::uint32_t Id() const {
        return Hash(Name, Hash(Type == Kind::Command ? "NetworkMain:Cmd:" : "NetworkMain:Rpc:"));
    }
    std::string Wrap(const PacketWriter& arguments) const;
};

/// A packet whose framing is sound.
struct Frame {
    Kind Type;
    std::uint32_t Id;
    PacketReader Arguments;

    static std::optional<Frame> Open(std::string_view packet);
};

template <Kind kind, class... Args>
struct Message : Signature {
    constexpr explicit Message(std::string_view name, Channel channel = Channel::Reliable)
        : Signature{kind, name, channel} {}

    std::string Pack(const Args&... args) const {
        PacketWriter arguments;
        (Put(arguments, args), ...);
        return Wrap(arguments);
    }
    /// Empty unless the bytes are exactly these arguments, each a value that its type can have.
    static std::optional<std::tuple<Args...>> Unpack(PacketReader arguments) {
        std::tuple<Args...> values;
        const bool complete = std::apply([&](Args&... value) { return (Take(arguments, value) && ...); }, values);
        return complete && arguments.AtEnd() ? std::optional(values) : std::nullopt;
    }

private:
    template <class T>
    static void Put(PacketWriter& writer, const T& value) {
        if constexpr (std::is_enum_v<T>) writer.Write(static_cast<std::uint32_t>(value));
        else writer.Write(value);
    }
    template <class T>
    static bool Take(PacketReader& reader, T& value) {
        if constexpr (std::is_enum_v<T>) {
            std::uint32_t number = 0;
            if (!reader.Read(number) || number > static_cast<std::uint32_t>(LastOf(value))) return false;
            value = static_cast<T>(number);
            return true;
        } else {
            return reader.Read(value);
        }
    }
};

template <class... Args>
using Command = Message<Kind::Command, Args...>;
template <class... Args>
using Call = Message<Kind::Call, Args...>;
using std::string;
using enum Channel;

// From the controller to the host.

/// Aircraft, weather source, simulation mode, the weather's time, clouds, type and wind, flight plan.
constexpr Command<string, string, string, float, float, float, float, string> CmdSetSettings{"CmdSetSettings"};
constexpr Command<string, float> CmdStartLevel{"CmdStartLevel"}; ///< Entry, fuel in kilograms.
constexpr Command<> CmdEndClient{"CmdEndClient"};
constexpr Command<> CmdLoadNetworkMenuServer{"CmdLoadNetworkMenuServer"};
constexpr Command<> CmdLoadReplayServer{"CmdLoadReplayServer"};
constexpr Command<> CmdReplayBackServer{"CmdReplayBackServer"};
constexpr Command<> CmdReplayRestartServer{"CmdReplayRestartServer"};
constexpr Command<> CmdReplayPlayPauseServer{"CmdReplayPlayPauseServer"};
constexpr Command<> CmdReplayViewServer{"CmdReplayViewServer"};
constexpr Command<float> CmdSetRealPitch{"CmdSetRealPitch", Unreliable};
constexpr Command<float> CmdSetRealYaw{"CmdSetRealYaw", Unreliable};
constexpr Command<float> CmdSetPotenza{"CmdSetPotenza", Unreliable};
constexpr Command<float> CmdSetAirbrake{"CmdSetAirbrake", Unreliable};
constexpr Command<float> CmdSetFlaps{"CmdSetFlaps", Unreliable};
constexpr Command<float> CmdSetRudder{"CmdSetRudder", Unreliable};
constexpr Command<float, float> CmdSetPanAngle{"CmdSetPanAngle", Unreliable};
constexpr Command<float> CmdSetZoom{"CmdSetZoom", Unreliable};
constexpr Command<float> CmdSetCalibrationServer{"CmdSetCalibrationServer"};
constexpr Command<> CmdSetLandingGearDown{"CmdSetLandingGearDown"};
constexpr Command<> CmdSetLancio{"CmdSetLancio"};
constexpr Command<> CmdResetView{"CmdResetView"};
constexpr Command<> CmdSetLandingGearUp{"CmdSetLandingGearUp"};
constexpr Command<> CmdSetWingsDown{"CmdSetWingsDown"};
constexpr Command<> CmdSetWingsUp{"CmdSetWingsUp"};
constexpr Command<> CmdNextRadarTarget{"CmdNextRadarTarget"};
constexpr Command<> CmdSetResumed{"CmdSetResumed"};
constexpr Command<> CmdSetPaused{"CmdSetPaused"};
constexpr Command<> CmdSetViewBase{"CmdSetViewBase"};
constexpr Command<> CmdSetViewChanged{"CmdSetViewChanged"};
constexpr Command<bool> CmdSetVertical{"CmdSetVertical"};

// From the host to the controller.

constexpr Call<string> RpcLoadView{"RpcLoadView"};
constexpr Call<string> RpcLoadViewImmediate{"RpcLoadViewImmediate"};
/// The arguments of `StateManager::SetAircraft`.
constexpr Call<Vec3, Vec3, float, float, std::uint32_t, bool, float, float> RpcSetAircraft{"RpcSetAircraft",
                                                                                           Unreliable};
/// Ident, distance, heading, the vertical and the horizontal angle of the approach.
constexpr Call<string, float, float, float, float> RpcSetTarget{"RpcSetTarget", Unreliable};
/// The approach as the host's aids show it, whose `VAngle` and `HAngle` mean degrees or offsets from a beam: whether
/// there is one, whether it is measured on a beam, the landing direction, how far aside of the runway's line the
/// aircraft flies (as `KW_NavigationManager::ApproachAside`), the landing aid's reading (0 no guidance, 1 high, 2 on
/// the path, 3 low), and the beam's in range, towards the runway, lined up, target altitude and target speed.
constexpr Call<bool, bool, float, float, std::uint32_t, bool, bool, bool, float, float> RpcSetApproach{"RpcSetApproach",
                                                                                                       Unreliable};
using ApproachArguments = std::tuple<bool, bool, float, float, std::uint32_t, bool, bool, bool, float, float>;
constexpr Call<eAereoState> RpcSetStatoAereo{"RpcSetStatoAereo"};
constexpr Call<eGearState> RpcSetStatoLandingGear{"RpcSetStatoLandingGear"};
constexpr Call<eGearState> RpcSetStatoWings{"RpcSetStatoWings"};
constexpr Call<eGearState, float> RpcInitializeInputGUI{"RpcInitializeInputGUI"}; ///< Gear, throttle.
constexpr Call<> RpcResetView{"RpcResetView"};
constexpr Call<> RpcForceVertical{"RpcForceVertical"};
constexpr Call<> RpcSetClientResumed{"RpcSetClientResumed"};

} // namespace Protocol

} // namespace torvane

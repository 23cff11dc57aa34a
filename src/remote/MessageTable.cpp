/*
 * Ties each protocol message to the code that carries it out, in one table built on first use. An
 * entry unpacks its arguments, looks up its target object if it has one, and only then runs its
 * body. Flow and control entries are commands, run on the host; the rest are calls, run on the
 * controller. `NetworkMain::Receive` finds the entry and checks the side before invoking it.
 */
#include "remote/MessageTable.h"

#include "aircraft/StateManager.h"
#include "controls/InputManager.h"
#include "engine/platform/Settings.h"
#include "levels/Level.h"
#include "menus/framework/MenuMaster.h"
#include "navigation/KW_NavigationManager.h"
#include "remote/GuestSettings.h"
#include "remote/KNetworkManager.h"

namespace torvane {

using namespace Protocol;

namespace {

InputManager* Hub() {
    return InputManager::ActiveInputManager;
}
KNetworkManager* Network() {
    return KNetworkManager::instance;
}
MenuMaster* Menus() {
    return MenuMaster::instance;
}
StateManager* Snapshot() {
    return StateManager::ActiveStateManager;
}
KW_NavigationManager* Navigation() {
    return KW_NavigationManager::instance;
}

/// The hub while the level can be paused and resumed: its terrain is there and it has not ended.
InputManager* HubOfOpenLevel() {
    const Level* level = Level::ActiveLevel;
    const MenuView* view = Menus() ? Menus()->ActiveMenuView.Get() : nullptr;
    return level && !level->HasEnded() && view && view->Object().Name != "LoadingTerrain" ? Hub() : nullptr;
}

/// The hub while there is an aircraft to command.
InputManager* HubInFlight() {
    // A hub from `HubOfOpenLevel` proves that `ActiveLevel` is set, so it is read here without a
    // test of its own.
    return HubOfOpenLevel() && Level::ActiveLevel->Started ? Hub() : nullptr;
}

// Wraps a one-number setter so that the value is limited first: with -90 and 90, a yaw of 120
// reaches the hub as 90. The setter and limits are captured by value because the table keeps the
// closure after this call returns.
auto Clamped(void (InputManager::*set)(float), float low, float high) {
    return [=](InputManager& hub, float value) { (hub.*set)(Clamp(value, low, high)); };
}

void SetCalibration(float offsetPitch) {
    const float degrees = Clamp(offsetPitch, -180, 180);
    // The override is made even with no hub, so a calibration that arrives between scenes still
    // reaches the settings; a live hub takes the angle at once.
    Settings::Override(InputManager::OffsetPitchSetting, degrees);
    if (Hub()) Hub()->OffsetPitch = degrees;
}

void SetAircraft(StateManager& snapshot, Vec3 position, Vec3 eulerAngles, float speed, float altitude,
                 std::uint32_t ilsState, bool vertical, float fuelLeft, float levelTime) {
    // The limit is applied while the number is still unsigned, so a huge one becomes 3 and cannot
    // turn negative in the cast.
    constexpr std::uint32_t AboveAltitudeLimit = 3;
    snapshot.SetAircraft(position, eulerAngles, speed, altitude,
                         static_cast<int>(std::min(ilsState, AboveAltitudeLimit)), vertical, Clamp01(fuelLeft),
                         levelTime);
}

void SetTarget(KW_NavigationManager& navigation, const std::string& ident, float distance, float heading, float vAngle,
               float hAngle) {
    KW_NavigationState& state = navigation.NavigationState;
    std::tie(state.Ident, state.Distance, state.Heading, state.VAngle, state.HAngle) =
        std::tie(ident, distance, heading, vAngle, hAngle);
}

void SetApproach(KW_NavigationManager& navigation, bool approach, bool beam, float runwayHeading, float aside,
                 std::uint32_t lens, bool inRange, bool to, bool aligned, float targetAltitude, float targetSpeed) {
    constexpr std::uint32_t LowReading = 3;
    // Clearing comes first, so a message with no approach just ends the mirrored one, and its
    // other arguments are ignored.
    navigation.Mirrored.reset();
    if (!approach) return;
    // The lens reading travels raised by one, as `ShownApproach` sends it, and is lowered again
    // here: 0 becomes -1 and 2 becomes 1, while 9 is limited to 3 and becomes 2.
    navigation.Mirrored = {.Beam = beam,
                           .RunwayHeading = runwayHeading,
                           .Aside = Clamp(aside, -180, 180),
                           .Lens = static_cast<int>(std::min(lens, LowReading)) - 1};
    KW_NavigationState& state = navigation.NavigationState;
    std::tie(state.isInRange, state.isTo, state.isAlignedForLanding, state.targetAltitude, state.targetSpeed) =
        std::tie(inRange, to, aligned, targetAltitude, targetSpeed);
}

} // namespace

const MessageTable& MessageTable::Instance() {
    static const MessageTable table;
    return table;
}

const MessageTable::Entry* MessageTable::Find(Kind kind, std::uint32_t id) const {
    // The id is a hash over both kind and name; the type test then refuses a packet that pairs a
    // known id with the other kind.
    const auto found = std::ranges::find(Entries, id, &Entry::Id);
    return found != Entries.end() && found->Type == kind ? &*found : nullptr;
}

template <class Message, class Body>
void MessageTable::On(const Message& message, Body body) {
    // Storing the message keeps only its `Signature`; the argument types live on in the closure's
    // `Unpack`. Arguments that are cut short, too long or beyond an enum's range leave the body
    // uncalled and give false.
    Entries.push_back({message, [body](PacketReader arguments) {
                           const auto values = Message::Unpack(arguments);
                           if (values) std::apply(body, *values);
                           return values.has_value();
                       }});
}

template <class Message, class Locate, class Body>
void MessageTable::On(const Message& message, Locate target, Body body) {
    // The target is asked for at every message, not at registration, so the table holds no pointer
    // across scenes. When it is null the body is skipped, yet the entry still gives true, because
    // the arguments were sound.
    On(message, [target, body](const auto&... values) {
        if (auto* object = target()) std::invoke(body, *object, values...);
    });
}

MessageTable::MessageTable() {
    AddFlowCommands();
    AddControlCommands();
    AddCalls();
}

void MessageTable::AddFlowCommands() {
    On(CmdSetSettings, GuestSettings::Adopt);
    On(CmdStartLevel, GuestSettings::StartLevel);
    On(CmdEndClient, Network, &KNetworkManager::EndClient);
    On(CmdLoadNetworkMenuServer, Network, &KNetworkManager::LoadNetworkMenuServer);
    On(CmdLoadReplayServer, Network, &KNetworkManager::LoadReplayServer);
    On(CmdReplayBackServer, Network, &KNetworkManager::ReplayBackServer);
    On(CmdReplayRestartServer, Network, &KNetworkManager::ReplayRestartServer);
    On(CmdReplayPlayPauseServer, Network, &KNetworkManager::ReplayPlayPauseServer);
    On(CmdReplayViewServer, Network, &KNetworkManager::ReplayViewServer);
}

// The target decides when a command counts. Steering and view axes need just a hub, actions such
// as gear and wings need a started level that has not ended, and pause and resume also work before
// the start. A gear command that arrives while the terrain loads does nothing.
void MessageTable::AddControlCommands() {
    On(CmdSetRealPitch, Hub, Clamped(&InputManager::setRealPitch, -180, 180));
    On(CmdSetRealYaw, Hub, Clamped(&InputManager::setRealYaw, -90, 90));
    On(CmdSetPotenza, Hub, Clamped(&InputManager::setPotenza, 0, 1));
    On(CmdSetAirbrake, Hub, Clamped(&InputManager::setAirbrake, 0, 1));
    On(CmdSetFlaps, Hub, Clamped(&InputManager::setFlaps, 0, InputManager::LandingFlaps));
    On(CmdSetRudder, Hub, Clamped(&InputManager::setRudder, -1, 1));
    On(CmdSetPanAngle, Hub,
       [](InputManager& hub, float x, float y) { hub.setPanAngle(Clamp(x, -1, 1), Clamp(y, -1, 1)); });
    On(CmdSetZoom, Hub, Clamped(&InputManager::setZoom, -1, 1));
    On(CmdSetCalibrationServer, SetCalibration);
    On(CmdSetLandingGearDown, HubInFlight, &InputManager::AnimLandingGearDown);
    On(CmdSetLancio, HubInFlight, &InputManager::SetLancio);
    On(CmdResetView, Hub, [](InputManager& hub) { hub.ResetView(false); });
    On(CmdSetLandingGearUp, HubInFlight, &InputManager::AnimLandingGearUp);
    On(CmdSetWingsDown, HubInFlight, &InputManager::AnimWingsDown);
    On(CmdSetWingsUp, HubInFlight, &InputManager::AnimWingsUp);
    On(CmdNextRadarTarget, HubInFlight, &InputManager::NextRadarTarget);
    On(CmdSetResumed, HubOfOpenLevel, &InputManager::SetResumed);
    On(CmdSetPaused, HubOfOpenLevel, &InputManager::SetPaused);
    On(CmdSetViewBase, HubInFlight, &InputManager::SetViewBase);
    On(CmdSetViewChanged, HubInFlight, &InputManager::SetViewChanged);
    On(CmdSetVertical, HubInFlight, &InputManager::SetVertical);
}

void MessageTable::AddCalls() {
    // A controller's own menus are not the host's to turn.
    const auto flightMenus = [] { return Hub() ? Menus() : nullptr; };
    On(RpcLoadView, flightMenus, &MenuMaster::LoadView);
    On(RpcLoadViewImmediate, flightMenus, &MenuMaster::LoadViewImmediate);
    On(RpcSetAircraft, Snapshot, SetAircraft);
    On(RpcSetTarget, Navigation, SetTarget);
    On(RpcSetApproach, Navigation, SetApproach);
    // The enum arguments need no clamp, since `Unpack` has refused any number beyond `LastOf`; the
    // throttle below is a plain float and has to be limited.
    On(RpcSetStatoAereo, Hub, &InputManager::setStatoAereo);
    On(RpcSetStatoLandingGear, Hub, &InputManager::setStatoLandingGear);
    On(RpcSetStatoWings, Hub, &InputManager::setStatoWings);
    On(RpcInitializeInputGUI, Hub,
       [](InputManager& hub, eGearState gear, float throttle) { hub.InitializeInputGUI(gear, Clamp01(throttle)); });
    On(RpcResetView, Hub, [](InputManager& hub) { hub.ResetView(false); });
    On(RpcForceVertical, Hub, &InputManager::ForceVertical);
    On(RpcSetClientResumed, Hub, &InputManager::SetClientResumed);
}

} // namespace torvane

/*
 * Carries messages between the game and the link, and holds each device to its role: a controller
 * sends commands and obeys calls, a host the reverse. An outgoing message is dropped with an error
 * on the wrong side, and silently when there is no open link. An incoming one is unframed by
 * `Protocol`, looked up in `MessageTable` and invoked there.
 */
#include "remote/NetworkMain.h"

#include "cockpit/ApproachAids.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "navigation/KW_NavigationManager.h"
#include "remote/MessageTable.h"

namespace torvane {

using namespace Protocol;

void NetworkMain::OnCreate() {
    instance = this;
    Scene::KeepAcrossScenes(Object());
}

void NetworkMain::Send(const Signature& message, std::string_view packet) {
    if (message.Type == Kind::Command && !IsClient)
        return Log::Error("Command function {} called on server.", message.Name);
    if (message.Type == Kind::Call && !IsServer) return Log::Error("RPC Function {} called on client.", message.Name);
    // The link is held weakly, so locking it keeps it alive for this one send without making this
    // object its owner.
    if (const std::shared_ptr<Link> open = instance ? instance->link.lock() : nullptr)
        open->Send(message.Carrier, packet);
}

Protocol::ApproachArguments NetworkMain::ShownApproach() {
    const KW_NavigationManager* navigation = KW_NavigationManager::instance;
    const std::optional<float> runway = navigation ? navigation->ApproachHeading() : std::nullopt;
    // The empty result has its first flag false, which makes the receiver drop its mirrored
    // approach and ignore the zeros that follow.
    if (!runway) return {};
    const KW_NavigationState& state = navigation->NavigationState;
    return {true,
            navigation->MeasuresBeam(),
            *runway,
            navigation->ApproachAside(),
            static_cast<std::uint32_t>(GUIIflols::Reading() + 1),
            state.isInRange,
            state.isTo,
            state.isAlignedForLanding,
            state.targetAltitude,
            state.targetSpeed};
}

bool NetworkMain::Receive(std::string_view packet) {
    const std::optional<Frame> frame = Frame::Open(packet);
    const MessageTable::Entry* entry = frame ? MessageTable::Instance().Find(frame->Type, frame->Id) : nullptr;
    if (!entry) return false;
    // An unsound frame or an unknown id has already given false without a log line; only a known
    // message on the wrong side is reported.
    if (frame->Type == Kind::Command ? IsServer : IsClient) return entry->Invoke(frame->Arguments);

    ReportWrongSide(frame->Type == Kind::Command ? fmt::format("Command {} called on client.", entry->Name)
                                                 : fmt::format("RPC {} called on server.", entry->Name));
    return false;
}

void NetworkMain::ReportWrongSide(std::string_view sentence) {
    // A peer that keeps at it must not fill the log: the first of each thousand is written, with the count.
    if (wrongSideMessages++ % WrongSideLogInterval != 0) return;
    // The test above has already raised the count, so lines appear at messages 1, 1001 and 2001.
    if (wrongSideMessages == 1) Log::Error("{}", sentence);
    else Log::Error("{} ({} from the wrong side so far)", sentence, wrongSideMessages);
}

void NetworkMain::StartServerLevel(const std::string& PlayboxID, const std::string& Aircraft, float InitialFuel,
                                   const std::string& FlightPlanSerialized) {
    Log::Info("{}", Aircraft);
    Log::Info("Client CmdStartLevel");
    // The settings go out ahead of the start, so that the level is asked for only after its
    // aircraft and weather. `Forward` sends nothing unless this device is a controller.
    Forward(CmdSetSettings, Aircraft, Master::WeatherEngine, Settings::GetString("ControlModeSimulation", "0"),
            Settings::GetFloat("weathertime", 0.5f), Settings::GetFloat("weatherclouds", 0.2f),
            Settings::GetFloat("weathertype"), Settings::GetFloat("weatherwind"), FlightPlanSerialized);
    Forward(CmdStartLevel, PlayboxID, InitialFuel);
}

} // namespace torvane

#include "levels/steps/TakeOffSteps.h"

#include "aircraft/Aircraft.h"
#include "cockpit/GUIMessage.h"
#include "controls/InputManager.h"
#include "controls/SingleControlManager.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/Master.h"
#include "game/scene/Layers.h"
#include "levels/Level.h"
#include "navigation/TargetTag.h"

namespace torvane {

namespace {

/// How high the aircraft's origin stands above level ground when its lowest tyre hangs just touching it.
float WheelReach(const Aircraft& aircraft) {
    float reach = 0;
    for (const WheelCollider* wheel : aircraft.Object().GetAllInChildren<WheelCollider>()) {
        const float hanger = aircraft.Object().InverseTransformPoint(wheel->Object().Position()).y;
        reach = std::max(reach, wheel->SuspensionDistance + wheel->Radius - hanger);
    }
    return reach;
}

/// Sets the aircraft down at `place`, but never so high above the ground that its wheels would hang free for longer
/// than a touch lasts: a type on short legs would count as lifted off, and fall onto the runway.
void StandOnGround(Aircraft& aircraft, Vec3 place) {
    constexpr float Search = 20, LongestDrop = 0.3f;
    const auto ground = Physics::Raycast({place + AxisY * (Search / 2), -AxisY}, Search, MaskOf(Layers::Ground));
    if (ground) place.y = std::min(place.y, ground->Point.y + WheelReach(aircraft) + LongestDrop);
    aircraft.SetPosition(place);
}

} // namespace

void DepartureStep::Init() {
    LevelStep::Init();
    auto& body = Player().Body();
    body.Drag = 0.1f;
    body.AngularDrag = 0.2f;
    LineUp();
}

void DepartureStep::Update(float /*dt*/) {
    if (std::exchange(toClose, false)) ActiveLevel().Cockpit->Broadcast("Close");
    if (!std::exchange(initcheck, true)) Prepare();
    if (HasDeparted()) Accomplish();
}

void DepartureStep::Prepare() {
    toClose = Master::CameraView() == Views::Cockpit;
    if (toClose) ActiveLevel().Cockpit->Broadcast("SetOpen");
}

Vec3 DepartureStep::Origin() const {
    return ActiveLevel().ActiveCarrier->Position();
}

bool DepartureStep::HasDeparted() const {
    const Aircraft& aircraft = Player();
    return aircraft.Stato == eAereoState::INVOLO && aircraft.Velocita > 10 &&
           torvane::Distance(aircraft.Object().Position(), Origin()) > Distance;
}

void LevelStep_TakeOff::LineUp() {
    Aircraft& aircraft = Player();
    aircraft.Stato = eAereoState::ATERRA;
    if (StartPosition == Vec3()) return LineUpAtThreshold();

    StandOnGround(aircraft, StartPosition);
    aircraft.Velocita = 0;
    aircraft.Object().SetEulerAngles({0, StartAngle, 0});
    aircraft.Body().Sleep();
}

void LevelStep_TakeOff::LineUpAtThreshold() {
    for (const auto& tag : TargetTag::AllTargetTags)
        if (tag && tag->Object().Name == TargetName) TargetGO = &tag->Object();
    const SceneObject* threshold = TargetGO ? TargetGO->FindDescendant("l_ident", Search::IncludeInactive) : nullptr;
    if (!threshold) return;

    const float standingHeight = ActiveLevel().AircraftItem->ID == "C130" ? 2.0f : 2.5f;
    StandOnGround(Player(), threshold->Position() + standingHeight * AxisY);
    Player().Object().SetEulerAngles({0, threshold->EulerAngles().y, 0});
}

void LevelStep_TakeOffCarrier::LineUp() {
    Player().Stato = eAereoState::ATERRA;
    Player().SetLancioPronto(0);
}

void LevelStep_TakeOffCarrier::Prepare() {
    if (ActiveLevel().AircraftItem->Vertical) InputManager::ActiveInputManager->ForceVertical();
    DepartureStep::Prepare();
}

void LevelStep_TakeOffCarrierTaxi::LineUp() {
    Player().SetLancioProntoTaxi();
}

// These two end on their own terms, not on the departure's distance.
void LevelStep_TakeOffCarrierSetup::Update(float dt) {
    LevelStep::Update(dt); // NOLINT(bugprone-parent-virtual-call)
    if (Displayed && !ActiveLevel().GUIMessage->isShowing()) Accomplish();
}

void LevelStep_Launch::Update(float dt) {
    LevelStep::Update(dt); // NOLINT(bugprone-parent-virtual-call)
    if (!Displayed) return;
    if (!step1passed && Player().Stato != eAereoState::LANCIOPRONTO) AskToClimb();
    if (HasDeparted()) AccomplishAndClear();
}

void LevelStep_Launch::AskToClimb() {
    step1passed = true;
    StopEvidence();
    // A launch made before this step's message showed has had its spent button lit again by the highlight.
    if (SingleControlManager* launch = EvidenceTarget()) launch->Object().SetActive(false);
    Message = TextMessageEntity::CreateLocalized("msg_tutorial00_40", 1, TextMessageEntity::UntilStopped, "Help", "up");
    ActiveLevel().GUIMessage->DisplayMessage(Message->text, Message->duration);
    ShowEvidence();
}

} // namespace torvane

/*
 * Each lesson lists its instructions in ListSteps, prepares the panel in InitMission, and opens or
 * locks controls in SetStep as their turn comes. Where an instruction asks for an action, OnStep
 * checks the aircraft through HasObeyed and stops the message once the action is done. SetStep and
 * HasObeyed know the steps only by their index, so adding, removing or moving a step in ListSteps
 * means changing the matching constants too. The approach lessons share their first part, and
 * watch for the landing itself instead of the last instruction.
 */
#include "levels/lessons/Lessons.h"

#include "aircraft/Aircraft.h"
#include "cockpit/GUIMessage.h"
#include "controls/InputManager.h"
#include "controls/SingleControlManager.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "game/maths/Units.h"
#include "levels/lessons/FlyingRect.h"
#include "levels/steps/LandingSteps.h"
#include "levels/steps/TakeOffSteps.h"
#include "navigation/KW_NavigationManager.h"

namespace torvane {

namespace {

bool IsPlaying() {
    return Master::GameState == eGameState::PLAYING;
}

} // namespace

void Level_Tutorial0::ListSteps() {
    AtOnce(Teach<LevelStep_TakeOffCarrierSetup>(10, 8));
    Teach<LevelStep_ThrottleMax>(20, UntilDone, "Throttle", "up").Calls("takeoffcarrier");
    Teach<LevelStep_Launch>(30, UntilDone, "Launch", "Background").Within(500);
    Teach<LevelStep_GearUp>(50, UntilDone, "Gear", "gear");
    // This uses the texts 60 and 70, so the next instruction is 80.
    FollowPointer(60, "flyairbase");
    Teach<LevelStep_ThrottleLow>(80, UntilDone, "Throttle", "down");
    Teach<LevelStep_GearDown>(90, UntilDone, "Gear", "gear");
    Teach(100, 10, "Throttle", "slider");
    Teach(110, 10);
    Teach(120, 10);
    Teach<LevelStep_LandingAirbase>(130, 10).Calls("landairbase");
    // Aiming comes last because it reaches only the steps already in the list.
    AimEveryStepAt("ARP1");
}

// A launch at idle power falls into the sea: the catapult waits for its own instruction, which follows full power.
void Level_Tutorial0::InitMission() {
    Level_Tutorial::InitMission();
    Lock({"Launch"});
}

void Level_Tutorial0::SetStep(int index) {
    Level::SetStep(index);
    // The index is that of the third step added above; a step inserted before it would free the
    // catapult too early.
    if (index == LaunchStep) Unlock({"Launch"});
}

// Each instruction is one step here, so text 120 is step 11 and text 130 is step 12, the two that
// SetStep uses.
void Level_Tutorial1::ListSteps() {
    AtOnce(Teach(10, 6, "Help", "Background")).Target("ARP1");
    Teach(20, 8);
    Teach(30, 8, "Time", "Value");
    Teach(40, 8, "Speed", "Value");
    Teach(50, 8, "Altitude", "Value");
    Teach(60, 8, "Radar", "Radar");
    Teach(70, 8, "Radar", "TargetName");
    Teach(80, 8, "Radar", "TargetDistance");
    Teach(90, 8, "Radar", "PointTo");
    Teach(100, 8, "Radar", "TargetOrientation");
    Teach(110, 8, "Radar", "Radar");
    Teach(120, 8, "View", "View");
    Teach<LevelStep_SwitchView>(130, UntilDone, "View", "Button", Views::Cockpit).Target("");
    AtOnce(Teach<LevelStep_SwitchView>(140, UntilDone, "View", "Button", Views::HeadUp)).Target("");
    AtOnce(Teach<LevelStep_SwitchView>(150, UntilDone, "View", "Button", Views::Outside)).Target("");
}

void Level_Tutorial1::InitMission() {
    Level_Tutorial::InitMission();
    // This lesson shows the view button, and keeps it until then.
    Hide({"View"});
    // The base call has already added the view button to this map, so the loop reaches it as well.
    for (const auto& [name, control] : SingleControls) control->Object().SetActive(false);
    ActiveAircraft->ControlsDisabled = true;
}

void Level_Tutorial1::SetStep(int index) {
    constexpr int ShowViewButton = 11, FirstView = 12;
    Level::SetStep(index);
    // The button can be seen but not pressed while it is explained; the next step asks for a press
    // and unlocks it.
    if (index == ShowViewButton) Lock({"View"});
    if (index == FirstView) Unlock({"View"});
}

// The enum Step follows this list: text 40 is step 3, ShowThrottle, and text 150 is step 14,
// ShowFlaps.
void Level_Tutorial2::ListSteps() {
    AtOnce(Teach(10, 6, "Help", "Background")).Target("ARP1");
    Teach(20, 8);
    Teach(30, 8);
    Teach(40, 7, "Throttle", "slider");
    Teach(50, UntilDone, "Throttle", "up");
    Teach(60, UntilDone, "Throttle", "down");
    Teach(70, 8);
    Teach(80, 7, "AirBrake", "brake");
    Teach(90, UntilDone, "AirBrake", "down");
    Teach(100, 8);
    Teach(110, 7, "Gear", ".");
    Teach(120, UntilDone, "Gear", "gear");
    Teach(130, 8);
    Teach(140, UntilDone, "Gear", "gear");
    Teach(150, 10, "Flaps", "slider");
}

void Level_Tutorial2::InitMission() {
    Level_Tutorial::InitMission();
    Hide({"Flaps", "Gear", "AirBrake", "Throttle", "LeftRudder", "RightRudder"});
    ActiveAircraft->ControlsDisabled = true;
}

// A control is locked while it is explained, and unlocked for its exercise. SlowDown has no case,
// as the throttle stays unlocked from SpeedUp until LeaveThrottle.
void Level_Tutorial2::SetStep(int index) {
    Level::SetStep(index);
    switch (index) {
    case ShowThrottle: return Lock({"Throttle"});
    case SpeedUp: return Unlock({"Throttle"});
    // The hub gets its new value before Retire, which moves the slider to match it.
    case LeaveThrottle: InputManager::ActiveInputManager->setPotenza(0.2f); return Retire("Throttle");
    case ShowBrake: return Lock({"AirBrake"});
    case Brake: return Unlock({"AirBrake"});
    case LeaveBrake: return Retire("AirBrake");
    case LowerGear:
    case RaiseGear: return Unlock({"Gear"});
    case ShowGear:
    case LeaveGear:
    case ShowFlaps: return Lock({"Gear"});
    }
}

void Level_Tutorial2::OnStep(float dt) {
    Level_Tutorial::OnStep(dt);
    // Steps without a condition report false, so their messages run for their set time.
    if (IsPlaying() && HasObeyed()) GUIMessage->Stop();
}

// The speed limits lead from one exercise to the next: above 400 knots with the throttle, below
// 400 with it again, then below 300 with the brake.
bool Level_Tutorial2::HasObeyed() const {
    const float knots = ActiveAircraft->Velocita / Units::Knot;
    switch (CurrentStepIndex) {
    case SpeedUp: return knots > 400;
    case SlowDown: return knots < 400;
    case Brake: return knots < 300;
    case LowerGear: return ActiveAircraft->LandingGearState == eGearState::DOWN;
    case RaiseGear: return ActiveAircraft->LandingGearState == eGearState::UP;
    default: return false;
    }
}

// The steps added without a text are the levelling phases after each exercise, and they count in
// the enum: Dive is 2, LevelAfterDive 3, Climb 4. The last three wait for a frame to be flown
// through.
void Level_Tutorial3::ListSteps() {
    Teach(10, UntilRead).Target("ARP1");
    Teach(20, 8);
    Teach(30, UntilDone, "Help", "down");
    AddStep<LevelStep>();
    Teach(40, UntilDone, "Help", "up");
    AddStep<LevelStep>();
    Teach(50, 8);
    Teach(60, UntilDone, "Help", "right");
    AddStep<LevelStep>();
    Teach(70, UntilDone, "Help", "left");
    AddStep<LevelStep>();
    Teach(80, 8);
    Teach<LevelStep>(90, 8);
    Teach<LevelStep>(100, 8);
    AddStep<LevelStep>();
}

void Level_Tutorial3::InitMission() {
    Level_Tutorial::InitMission();
    Lock({"Flaps", "Gear", "AirBrake", "Throttle"});
    Hide({"LeftRudder", "RightRudder"});
    ActiveAircraft->ControlsDisabled = true;

    // Until the first frame is due, it waits 1000 below the origin, out of the aircraft's way.
    rect = &Scene::Instantiate("Scene/FlyingRect", {0, -1000, 0}, {});
    rect->SetParent(&Object());
    rect->Get<FlyingRect>()->RectHit.Subscribe(*this, [this] {
        if (IsPlaying()) NextStep();
    });
}

void Level_Tutorial3::SetStep(int index) {
    Level::SetStep(index);
    // Each pair of exercises starts with the controls freed and ends with them taken away. During
    // the levelling between the two they stay enabled, but HoldAttitude overrides the attitude.
    if (index == Dive || index == TurnRight || index == FirstFrame) ActiveAircraft->ControlsDisabled = false;
    if (index == LevelAfterClimb || index == LevelAfterLeft) ActiveAircraft->ControlsDisabled = true;
    if (index == FirstFrame) Unlock({"Flaps", "Gear", "AirBrake", "Throttle"});
    // The same frame serves three times: first straight ahead, then 200 to the right of wherever
    // the aircraft is when the next step begins.
    if (index >= FirstFrame) PlaceFrame(index == FirstFrame ? 0 : 200);
}

void Level_Tutorial3::PlaceFrame(float toTheRight) {
    const SceneObject& aircraft = ActiveAircraft->Object();
    // The point is in the aircraft's own axes, so a climbing aircraft finds the frame higher up,
    // on its present line of flight. The frame itself takes only the heading and stands upright.
    rect->SetPosition(aircraft.TransformPoint({toTheRight, 0, 2000}));
    rect->SetEulerAngles({0, aircraft.EulerAngles().y, 0});
    rect->ResetInterpolation();
    KW_NavigationManager::instance->SetTargetTag(rect->GetInChildren<TargetTag>());
}

void Level_Tutorial3::NextStep() {
    // Passing the last frame wins the lesson, as no step follows it.
    if (CurrentStepIndex >= LastFrame) Win();
    else SetStep(CurrentStepIndex + 1);
}

void Level_Tutorial3::OnStep(float dt) {
    Level_Tutorial::OnStep(dt);
    // The base call can end the play, so the state is read after it.
    if (!IsPlaying()) return;
    // The attitude is corrected first, so that HasObeyed judges the corrected angles.
    HoldAttitude(dt);
    if (!HasObeyed()) return;
    // An instruction ends with its message; the levelling between two of them has none.
    if (CurrentStep->Message) GUIMessage->Stop();
    else NextStep();
}

/// Keeps the aircraft to the one axis that is being practised, and levels it after each exercise.
void Level_Tutorial3::HoldAttitude(float dt) {
    SceneObject& aircraft = ActiveAircraft->Object();
    const Vec3 angles = aircraft.EulerAngles();
    switch (CurrentStepIndex) {
    case Dive:
    case Climb: return aircraft.SetEulerAngles({angles.x, 0, 0});
    case LevelAfterDive:
    // Each step removes the fraction dt of what is left: at 0.02 seconds, 10 degrees become 9.8.
    // The approach slows down near level, which is why HasObeyed accepts less than 5 degrees.
    case LevelAfterClimb: return aircraft.SetEulerAngles({LerpAngle(angles.x, 0, dt), 0, 0});
    case TurnRight:
    case TurnLeft: return aircraft.SetEulerAngles({0, angles.y, angles.z});
    case LevelAfterRight:
    case LevelAfterLeft: return aircraft.SetEulerAngles({0, angles.y, LerpAngle(angles.z, 0, dt)});
    }
}

bool Level_Tutorial3::HasObeyed() const {
    const Vec3 angles = ActiveAircraft->Object().EulerAngles();
    const float feet = ActiveAircraft->Altitude / Units::Foot;
    switch (CurrentStepIndex) {
    case Dive: return feet < 5000;
    case Climb: return feet > 6000;
    // Headings run from 0 to 360, and the pitch exercises leave the aircraft at 0. The bound of
    // 180 tells the sides apart: 350 is a little to the left, though it is more than 35.
    case TurnRight: return angles.y > 35 && angles.y < 180;
    // The player comes back from the right through 0 and must pass 355. Without the lower bound, a
    // heading of 40 would already count as a left turn.
    case TurnLeft: return angles.y < 355 && angles.y > 180;
    case LevelAfterDive:
    // The signed angle makes 358 count as -2, so a slight tilt to either side passes.
    case LevelAfterClimb: return std::abs(SignedAngle(angles.x)) < 5;
    case LevelAfterRight:
    case LevelAfterLeft: return std::abs(SignedAngle(angles.z)) < 5;
    default: return false;
    }
}

// FollowPointer takes the texts 20 and 30, so the list goes on at 40. The lessons add their own
// touch-down after this, starting with text 100.
void ApproachLesson::ListApproach(std::string_view radioCall) {
    Teach(10, UntilRead);
    FollowPointer(20, radioCall);
    Teach<LevelStep_ThrottleLow>(40, UntilDone, "Throttle", "down");
    Teach<LevelStep_GearDown>(50, UntilDone, "Gear", "gear");
    Teach<LevelStep_FlapsDown>(60, UntilDone, "Flaps", "down");
    Teach(70, 10, "AirBrake", "brake");
    Teach(80, 10);
    // The glide path stays in sight until the runway or the deck is near, and the touch-down follows it there.
    Teach<LevelStep_UntilNear>(90, UntilDone).Within(FinalReach);
}

void ApproachLesson::OnStep(float dt) {
    Level_Tutorial::OnStep(dt);
    // The landing is checked at any step, so an early touch-down also wins. The test for play
    // keeps a parked aircraft from winning again once the lesson has ended.
    if (IsPlaying() && HasLanded()) Win();
}

void Level_Tutorial4::ListSteps() {
    ListApproach("flyairbase");
    Teach<LevelStep_LandingAirbase>(100, 10).Calls("landairbase");
    AimEveryStepAt("ARP1");
}

bool Level_Tutorial4::HasLanded() const {
    return LevelStep_LandingAirbase::IsParkedAt("ARP1");
}

// The carrier lesson has one more text than the airfield lesson before its landing, which is
// therefore 110.
void Level_Tutorial5::ListSteps() {
    ListApproach("flycarrier");
    Teach(100, 10);
    Teach<LevelStep_LandingCarrier>(110, 10).Calls("landcarrier");
    AimEveryStepAt("CAR");
}

bool Level_Tutorial5::HasLanded() const {
    return ActiveAircraft->Stato == eAereoState::APPONTATO;
}

void Level_Tutorial5::LoadNextLevel() {
    // The scenario and the menu are chosen before the scene change is raised, so the menu scene
    // can find them. The scenario is also stored in Settings.
    Master::Scenario = "Islands";
    Settings::SetString("Scenario", Master::Scenario);
    Master::ActiveMenu = "Scenarios";
    NextSceneChosen.Raise("menu");
}

} // namespace torvane

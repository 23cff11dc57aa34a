/*
 * Takes in changes to the tilt, flight controls, pause and cameras, and applies them here or
 * passes them on through `NetworkMain`. Setters for throttle, air brake, flaps, rudder, pan and
 * zoom keep the value, forward it and then act locally, while the gear, wing, vertical and launch
 * actions stop as soon as `Forward` returns true. `OnStep` turns raw tilt into `Pitch` and `Yaw`,
 * copies the aircraft's state into the fields that widgets read, and moves the flaps towards their
 * goal. Level and aircraft are looked up at each call, so nothing here holds on to one from an
 * earlier level.
 */
#include "controls/InputManager.h"

#include "aircraft/Aircraft.h"
#include "aircraft/StateManager.h"
#include "aircraft/types/Aircraft_C130.h"
#include "cameras/CameraGroupReplayController.h"
#include "cameras/CameraSmooth.h"
#include "cameras/CameraTouch.h"
#include "controls/ControlPanelManager.h"
#include "controls/InputKeys.h"
#include "controls/widgets/Switches.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "game/Master.h"
#include "levels/Level_Replay.h"
#include "levels/PlayBox.h"
#include "navigation/KW_NavigationManager.h"
#include "remote/NetworkMain.h"
#include "remote/RemoteController.h"

namespace torvane {

using namespace Protocol;

namespace {

/// The mission that chooses its own navigation targets.
constexpr std::string_view FixedTargetsEntry = "0604";

Aircraft* PlayerAircraft() {
    return Level::ActiveLevel ? Level::ActiveLevel->ActiveAircraft.Get() : nullptr;
}

/// Whether the hub works the air brake and the flaps for the player.
bool IsAssisting() {
    // A missing `StateManager` counts as the simple controls, whereas a missing aircraft or a
    // remote-controlled flight means no assistance.
    const StateManager* state = StateManager::ActiveStateManager;
    return PlayerAircraft() && !(state && state->ControlModeFull) && !Master::RemoteControlled;
}

// Works in steps: a throttle of 0.05 opens the brake fully, 0.25 opens it halfway, and 0.4 or more
// closes it.
float AirbrakeFor(float throttle) {
    return throttle >= 0.4f ? 0 : throttle >= 0.1f ? 0.5f : 1;
}

// The angle of gravity in the device's y-z plane, in degrees. Gravity of (0, -0.5, -0.87) gives
// about -30, the value that `OffsetPitch` starts with.
float DevicePitch() {
    const Vec3 gravity = Input::Acceleration();
    return std::atan2(gravity.y, -gravity.z) * RadToDeg;
}

/// Whether a placed replay camera has taken the picture over from the rig.
bool IsFilmed(const Level& level) {
    const auto* replaying = dynamic_cast<const Level_Replay*>(&level);
    return Master::Replay && replaying && replaying->ActiveReplayCamera();
}

template <class T>
T* On(const Handle<SceneObject>& object) {
    return object ? object->Get<T>() : nullptr;
}

} // namespace

void InputManager::OnCreate() {
    ActiveInputManager = this;
    InputKeys::Load();
}

void InputManager::OnStep(float dt) {
    if (Master::GameState != eGameState::PLAYING || Master::Paused()) return;
    // In a remote-controlled flight the raw tilt is what the setters were last given, and a
    // reading of this device's sensor would overwrite it. The scaling below still runs on those
    // values.
    if (!Master::RemoteControlled) ReadTilt();
    ScaleTilt();
    MirrorAircraft();
    if (flapSetting) MoveFlaps(dt);
}

void InputManager::ReadTilt() {
    setRealPitch(DevicePitch());
    setRealYaw(Input::Acceleration().x * -90);
}

// Only the pitch has a neutral offset. At a sensitivity of 0.5 the extra gain is 0.2, so a
// `RealPitch` of -20 against an offset of -30 gives a `Pitch` of 10 * 1.0 = 10, and a `RealYaw` of
// 30 gives a `Yaw` of 36.
void InputManager::ScaleTilt() {
    const float extraGain = 0.4f * Master::Sensitivity();
    Pitch = (RealPitch - OffsetPitch) * (0.8f + extraGain);
    Yaw = RealYaw * (1 + extraGain);
    YawNoSens = Clamp(RealYaw, -89, 89);
    PitchYaw = {Pitch, 0, Yaw};
}

void InputManager::MirrorAircraft() {
    const Aircraft* aircraft = PlayerAircraft();
    // The fields keep the last state they were given while there is no aircraft.
    if (!aircraft) return;
    setStatoAereo(aircraft->Stato);
    setStatoLandingGear(aircraft->LandingGearState);
    setStatoWings(aircraft->WingsState);
}

// Each step covers the fraction `dt` of the remaining gap, so the flaps slow down as they arrive:
// from 0 towards 40 with a `dt` of 0.02 the first step reaches 0.8. Within one degree they snap to
// the goal and the flag clears, since easing alone would go on approaching it.
void InputManager::MoveFlaps(float dt) {
    flapSetting = std::abs(Flaps - flapTo) >= 1;
    setFlaps(flapSetting ? Lerp(Flaps, flapTo, dt) : flapTo);
}

// Keeps the value only if `Forward` returns false, unlike `setPotenza` and the setters after it,
// which store it in either case.
void InputManager::setRealPitch(float degrees) {
    if (!NetworkMain::Forward(CmdSetRealPitch, degrees)) RealPitch = degrees;
}

void InputManager::setRealYaw(float degrees) {
    if (!NetworkMain::Forward(CmdSetRealYaw, degrees)) RealYaw = degrees;
}

void InputManager::setPotenza(float throttle) {
    Potenza = throttle;
    NetworkMain::Forward(CmdSetPotenza, throttle);
    // Comes with each throttle change, so while the player is assisted it replaces an air brake
    // that was set by hand.
    if (IsAssisting()) setAirbrake(AirbrakeFor(throttle));
}

void InputManager::setAirbrake(float amount) {
    Airbrake = amount;
    NetworkMain::Forward(CmdSetAirbrake, amount);
    if (Aircraft* aircraft = PlayerAircraft()) aircraft->AirBrake = amount;
}

void InputManager::setFlaps(float degrees) {
    Flaps = degrees;
    NetworkMain::Forward(CmdSetFlaps, degrees);
    if (Aircraft* aircraft = PlayerAircraft()) aircraft->SetFlaps(degrees);
}

void InputManager::SetFlapTo(float degrees) {
    flapSetting = true;
    flapTo = degrees;
}

void InputManager::setRudder(float amount) {
    Rudder = amount;
    NetworkMain::Forward(CmdSetRudder, amount);
}

// Once forwarded, neither gear nor flaps are touched here. The flaps only get a goal, which
// `MoveFlaps` then works towards over the following steps.
void InputManager::AnimLandingGearDown() {
    if (NetworkMain::Forward(CmdSetLandingGearDown)) return;
    if (Aircraft* aircraft = PlayerAircraft()) aircraft->SetLandingGearDown();
    if (IsAssisting()) SetFlapTo(LandingFlaps);
}

void InputManager::AnimLandingGearUp() {
    if (NetworkMain::Forward(CmdSetLandingGearUp)) return;
    if (Aircraft* aircraft = PlayerAircraft()) aircraft->SetLandingGearUp();
    if (IsAssisting()) SetFlapTo(0);
}

void InputManager::AnimWingsDown() {
    if (NetworkMain::Forward(CmdSetWingsDown)) return;
    if (Aircraft* aircraft = PlayerAircraft()) aircraft->AnimWingsDown();
}

void InputManager::AnimWingsUp() {
    if (NetworkMain::Forward(CmdSetWingsUp)) return;
    if (Aircraft* aircraft = PlayerAircraft()) aircraft->AnimWingsUp();
}

void InputManager::SetVertical(bool vertical) {
    if (NetworkMain::Forward(CmdSetVertical, vertical)) return;
    if (Aircraft* aircraft = PlayerAircraft()) aircraft->SetVertical(vertical);
}

void InputManager::ForceVertical() {
    if (NetworkMain::Mirror(RpcForceVertical)) return;
    if (const ControlPanelManager* panel = ControlPanelManager::instance)
        if (auto* lever = On<SingleControlManager_Switch>(panel->ControlsVertical)) lever->SetChecked(true);
    // Called whether or not a lever was found, so the aircraft goes vertical without a panel too.
    SetVertical(true);
}

void InputManager::SetLancio() {
    if (NetworkMain::Forward(CmdSetLancio)) return;
    Aircraft* aircraft = PlayerAircraft();
    if (!aircraft) return;
    auto* transport = dynamic_cast<Aircraft_C130*>(aircraft);
    // The transport fires its rockets whatever its `Stato`; other aircraft must have reached
    // `LANCIOPRONTO`.
    if (transport) transport->Rocket();
    else if (aircraft->Stato == eAereoState::LANCIOPRONTO) {
        // Leaves before the button is hidden, so the player can try again once the level stops
        // holding the launch.
        if (Level::ActiveLevel && Level::ActiveLevel->HoldsLaunch()) return;
        aircraft->Lancio();
    } else return;

    if (const ControlPanelManager* panel = ControlPanelManager::instance; panel && !Master::RemoteControlled)
        if (SceneObject* spent = transport ? panel->ControlsRocket : panel->LaunchButton) spent->SetActive(false);
    // Needs no null check: the aircraft above was found through the active level.
    Level::ActiveLevel->Shake();
}

void InputManager::NextRadarTarget() {
    if (NetworkMain::Forward(CmdNextRadarTarget)) return;
    if (Level::ActiveLevel && Master::SelectedPlayBox->ID != FixedTargetsEntry)
        KW_NavigationManager::instance->NextTargetTag();
}

void InputManager::setStatoAereo(eAereoState state) {
    StatoAereo = state;
    NetworkMain::Mirror(RpcSetStatoAereo, state);
}

void InputManager::setStatoLandingGear(eGearState state) {
    StatoLandingGear = state;
    NetworkMain::Mirror(RpcSetStatoLandingGear, state);
}

void InputManager::setStatoWings(eGearState state) {
    StatoWings = state;
    NetworkMain::Mirror(RpcSetStatoWings, state);
}

void InputManager::InitializeInputGUI(eGearState StartCarrello, float StartPotenza) {
    if (StateManager* state = StateManager::ActiveStateManager) state->Vertical = false;
    // The air brake must be reset before the throttle is set below. With assistance on,
    // `setPotenza` derives the brake again, so a `StartPotenza` of 0 ends with it fully open, and
    // a later reset would undo that.
    setAirbrake(0);
    setFlaps(0);
    setRudder(0);
    setStatoLandingGear(StartCarrello);
    setPotenza(StartPotenza);
    NetworkMain::Mirror(RpcInitializeInputGUI, StartCarrello, StartPotenza);
    // Comes last, when the fields already hold the starting values.
    if (RemoteController::instance) RemoteController::instance->SynchroniseControls();
}

// The tilt held now becomes zero pitch: after calibrating at -45, a device at -35 reads as 10
// degrees before the gain.
void InputManager::SetCalibration() {
    // Without a sensor the tilt is that of the flight keys, and an arrow held on a menu is no way to hold a device.
    OffsetPitch = Input::HasAccelerometer() ? DevicePitch() : 0;
    Settings::SetFloat(OffsetPitchSetting, OffsetPitch);
    NetworkMain::Forward(CmdSetCalibrationServer, OffsetPitch);
}

void InputManager::SetPaused() {
    // When the command is forwarded, only the pause flag in `Master` is set here; otherwise the
    // level carries out the pause itself.
    if (NetworkMain::Forward(CmdSetPaused)) Master::SetPaused(true);
    else if (Level::ActiveLevel) Level::ActiveLevel->SetPaused();
}

void InputManager::SetResumed() {
    if (NetworkMain::Forward(CmdSetResumed)) Master::SetPaused(false);
    else if (Level::ActiveLevel) Level::ActiveLevel->SetResumed();
}

void InputManager::SetClientResumed() {
    if (!NetworkMain::Mirror(RpcSetClientResumed)) Master::SetPaused(false);
}

void InputManager::setPanAngle(float x, float y) {
    PanAngle = {x, y};
    NetworkMain::Forward(CmdSetPanAngle, x, y);
    const Level* level = Level::ActiveLevel;
    // The angle is already stored and forwarded by now; only the local cameras are left alone
    // while a placed camera films.
    if (!level || IsFilmed(*level)) return;
    const auto pan = [&](auto* camera) {
        if (camera) camera->SetPanAngle(x, y);
    };
    if (Master::Replay) pan(On<CameraGroupReplayController>(level->CameraGroup));
    else if (level->CameraView == Views::Outside) pan(On<CameraSmooth>(level->CameraGroup));
    else if (level->CameraView == Views::Cockpit) pan(On<CameraCockpitTouch>(level->InnerCockpitCamera));
}

void InputManager::setZoom(float zoom) {
    Zoom = zoom;
    NetworkMain::Forward(CmdSetZoom, zoom);
    const Level* level = Level::ActiveLevel;
    if (!level || IsFilmed(*level)) return;
    // Zoom -1, 0 and 1 give 30, 60 and 90 degrees here, and a narrower 55, 70 and 85 for the
    // cockpit cameras below.
    for (Camera* camera : level->CameraGroup->GetAllInChildren<Camera>()) camera->FieldOfView = 60 + 30 * zoom;
    if (Master::Replay) return;
    for (Camera* camera : {On<Camera>(level->CockpitCamera), On<Camera>(level->InnerCockpitCamera)})
        if (camera) camera->FieldOfView = 70 + 15 * zoom;
}

void InputManager::ResetView(bool extend) {
    // Tries the command first and mirrors only if that was not forwarded. The local cameras are
    // reset in both cases.
    if (extend && !NetworkMain::Forward(CmdResetView)) NetworkMain::Mirror(RpcResetView);
    const Level* level = Level::ActiveLevel;
    if (!level) return;
    if (auto* touch = On<CameraTouch>(level->CameraGroup)) touch->Reset();
    if (auto* chase = On<CameraSmooth>(level->CameraGroup)) chase->Reset();
    if (auto* replay = On<CameraGroupReplayController>(level->CameraGroup)) replay->SetPanAngle(0, 0);
    if (auto* cockpit = On<CameraCockpitTouch>(level->InnerCockpitCamera)) cockpit->Reset();
}

void InputManager::SetViewBase() {
    if (NetworkMain::IsClient) ResetView(true);
    NetworkMain::Forward(CmdSetViewBase);
    Level* level = Level::ActiveLevel;
    if (!level) return;
    // The view is recorded in the level and in `Master` as well as shown, because `setPanAngle`
    // picks its camera by `CameraView`.
    level->CameraView = Views::Outside;
    Master::SetCameraView(Views::Outside);
    level->SetView(Views::Outside);
    level->SetGUIEnabled(true);
}

void InputManager::SetViewChanged() {
    ResetView(true);
    NetworkMain::Forward(CmdSetViewChanged);
    if (Level::ActiveLevel) Level::ActiveLevel->NextCameraView();
}

} // namespace torvane

// What a level shows: its control panel, its camera views and their shake.

#include "aircraft/Aircraft.h"
#include "aircraft/AircraftCamera.h"
#include "aircraft/StateManager.h"
#include "cameras/CameraTouch.h"
#include "cockpit/GUIMessage.h"
#include "controls/ControlPanelManager.h"
#include "controls/InputManager.h"
#include "controls/SingleControlManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/Master.h"
#include "levels/Level.h"
#include "levels/Manager.h"
#include "levels/steps/LevelStep.h"

namespace torvane {

namespace {

constexpr float CockpitFieldOfView = 70;
constexpr int Nods = 4;
constexpr float FirstNodDegrees = 4;
constexpr float NodRate = 55; ///< rad/s

void Show(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

/// The switch that only some types have.
} // namespace

// Remote control forces both full modes and its own panel. In a tutorial `ControlModeFull` keeps
// the value it already has, and the panel follows from it.
void Level::InstantiateControls() {
    const Manager& manager = *Manager::instance;
    StateManager& state = *StateManager::ActiveStateManager;
    if (Master::RemoteControlled) {
        state.ControlModeFull = state.ControlModeSimulation = true;
        Controls = manager.ControlsRemote;
    } else {
        if (!IsTutorial) state.ControlModeFull = Master::ControlModeFull();
        state.ControlModeSimulation = Master::ControlModeSimulation();
        Controls = state.ControlModeFull ? manager.ControlsFull : manager.ControlsSimple;
        Controls->Get<ControlPanelManager>()->ShowControlOf(AircraftModel());
    }
    for (auto* control : Controls->GetAllInChildren<SingleControlManager>(Search::IncludeInactive))
        SingleControls[control->Object().Name] = control;
}

// Inside views use the aircraft's cockpit camera; all others, the extra mounts included, keep the
// main camera active.
void Level::SetView(int view) {
    InputManager::ActiveInputManager->ResetView(true);
    if (view == Views::Outside) {
        // Back at the rig's own origin, the main camera shows whatever pose CameraGroup is given,
        // which the briefing and EndFlight rely on.
        MainCamera->AttachTo(*CameraGroup);
        MainCamera->SetLocalPosition({});
        MainCamera->SetLocalRotation({});
        CameraGroup->SetParent(nullptr);
    }

    const bool inside = view == Views::Cockpit || view == Views::HeadUp;
    CameraGroup->Get<CameraTouch>()->SetEnabled(!inside && !Master::RemoteControlled);
    MainCamera->SetActive(!inside);
    AircraftCamera->SetActive(!inside);
    Shadow->SetActive(!inside);
    CockpitCamera->SetActive(inside);
    if (inside) CockpitCamera->Get<Camera>()->FieldOfView = CockpitFieldOfView;
    if (view == Views::HeadUp) CockpitCamera->SetLocalRotation({});
    // Indexed by `CameraView`, not by `view`: with `CameraView` at 4, the second mount is used. If
    // it does not name an existing mount, `at` throws.
    if (view >= Views::FirstMount) additionalCameras.at(CameraView - Views::FirstMount)->Init();
    currentView = view;
}

void Level::SetGUIEnabled(bool enabled) {
    Show(Controls, enabled);
    // Goes by `CameraView`, the player's choice, and not by `currentView`, so callers update
    // `CameraView` before they call this.
    const bool inCockpit = CameraView == Views::Cockpit;
    Cockpit->SetActive(enabled && inCockpit);
    if (!enabled) return;

    const ControlPanelManager& panel = *ControlPanelManager::instance;
    Show(panel.Radar, !inCockpit);
    Show(panel.HUDNumbers, !inCockpit);
    Show(panel.HUDLevels, !inCockpit);
    Show(panel.HUD, CameraView == Views::HeadUp);
    if (GUIMessage) GUIMessage->KeepClearOfTheHud(CameraView == Views::HeadUp);
}

void Level::NextCameraView() {
    if (Master::GameState != eGameState::PLAYING || Master::Replay || Master::Paused()) return;
    // With two mounts there are five views, and 4 wraps round to 0. Mount views are not stored as
    // the player's choice.
    CameraView = (CameraView + 1) % (Views::FirstMount + static_cast<int>(additionalCameras.size()));
    if (CameraView < Views::FirstMount) Master::SetCameraView(CameraView);
    SetView(CameraView);
    SetGUIEnabled(true);
}

/// The picture behind the briefing, once more when the carrier has taken its place too.
Routine Level::PoseForBriefing() {
    // The mission may start during the wait; posing the camera then would tear it away from the
    // flight.
    co_await WaitSeconds(0);
    if (!Started) PoseBriefingCamera();
}

/// The aircraft from ahead and to its left.
void Level::PoseBriefingCamera() {
    // Needs at least one step in the list, since `front` on an empty vector is undefined.
    Steps.front()->Preview();

    const SceneObject& aircraft = ActiveAircraft->Object();
    const float distance = ActiveAircraft->CameraDistance;
    // The offset grows with the aircraft's camera distance: at 20 it is (-19, 6, 20) in the
    // aircraft's own axes.
    CameraGroup->SetPosition(aircraft.TransformPoint(Vec3(-0.95f, 0.3f, 1.0f) * distance));
    CameraGroup->LookAt(aircraft.Position());
    // Clear of the cards at the left and in the corner.
    CameraGroup->SetEulerAngles(CameraGroup->EulerAngles() + Vec3(5, -14, 0));
}

void Level::SetRecording(bool enabled) {
    Recording = enabled;
    Show(Manager::instance->TargetCamera, enabled);
    Show(Manager::instance->TargetCameraTimeRec, enabled);
}

void Level::Shake() {
    // During a shake the cameras are displaced, so the angles that the first one saved still hold.
    if (!IsShacking) {
        shaken = {{{InnerCockpitCamera, {}}, {CockpitCamera, {}}, {MainCamera, {}}}};
        for (auto& [camera, rest] : shaken)
            if (camera) rest = camera->LocalEulerAngles();
    }
    // A hit during a shake starts again at full swing with all four nods.
    IsShacking = true;
    hitTime = Time::Now();
    wobbleNumber = Nods;
    wobbleDistance = FirstNodDegrees;
}

void Level::StepShake() {
    const float phase = (Time::Now() - hitTime) * NodRate;
    float nod = std::sin(phase) * wobbleDistance;
    // One full sine wave has passed, so the next, smaller nod begins. After the last one the nod
    // is set to 0, which puts the cameras back exactly at their rest angles.
    if (phase > 2 * Pi) {
        hitTime = Time::Now();
        wobbleDistance /= 2;
        IsShacking = --wobbleNumber > 0;
        if (!IsShacking) nod = 0;
    }
    // Each frame counts from the saved angles, so no error builds up.
    for (const auto& [camera, rest] : shaken)
        if (camera) camera->SetLocalEulerAngles(rest + nod * AxisX);
}

} // namespace torvane

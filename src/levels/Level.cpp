/*
 * Carries a flight from the briefing to its result. OnStart opens the briefing, and the first
 * SetResumed starts the mission, which sets Master::GameState to PLAYING; until then OnStep does
 * nothing. During play OnStep updates the current step, and SetStep and NextStep move through the
 * list until CurrentStep is null and the countdown to the win begins. A crash or a timeout leads
 * to GameOver instead. Win and GameOver share EndFlight, which freezes the aircraft and clears the
 * flight's display before the summary is shown.
 */
#include "levels/Level.h"

#include "aircraft/Aircraft.h"
#include "aircraft/StateManager.h"
#include "cameras/CameraSmooth.h"
#include "cockpit/AudioRadio.h"
#include "cockpit/GUIMessage.h"
#include "controls/ControlPanelManager.h"
#include "controls/InputManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Localization.h"
#include "game/Master.h"
#include "levels/PlayBox.h"
#include "levels/steps/ControlNames.h"
#include "levels/steps/LevelStep.h"
#include "navigation/KW_NavigationManager.h"

namespace torvane {

namespace {

constexpr int NoAltitudeLimit = 0, WithinAltitudeLimit = 1, AboveAltitudeLimit = 3;

InputManager& Input() {
    return *InputManager::ActiveInputManager;
}

bool IsPlaying() {
    return Master::GameState == eGameState::PLAYING;
}

} // namespace

Level::Level() : StartCarrello(eGearState::UP) {}

// Defined here because the header only declares LevelStep, and destroying the `Steps` needs the
// complete type.
Level::~Level() = default;

std::string Level::AircraftModel() const {
    return Master::Aircraft;
}

void Level::OnStart() {
    Device::ShowBusy(false);
    Master::SetPaused(false);
    Input().setPotenza(StartPotenza);
    // The chase camera would pull the rig away from the briefing pose; InitMission switches it on
    // again.
    CameraGroup->Get<CameraSmooth>()->SetEnabled(false);
    Lighting::Current().Fog = false;
    // Over the real world the intro waits for the terrain.
    if (Scene::Name() != "scene6") StartIntro();
}

void Level::StartIntro() {
    StartCalibrate();
}

void Level::StartCalibrate() {
    Input().SetPaused();
    ViewWanted.Raise("Start");
    // At once, or the first frame would show the scene from wherever the camera was made: from under the canyon's
    // floor, its cliffs hang in the sky.
    PoseBriefingCamera();
    StartRoutine(PoseForBriefing());
}

void Level::StartMission() {
    MissionStarted.Raise();
    InstantiateControls();
    // EndFlight cancels this call by the same name, so the two strings must match.
    CallEvery("ComputeStats", 1, 1, [this] { ComputeStats(); });
    SetView(Views::Outside);
    // `Started` is still false here, so SetStep leaves the first step's start message to
    // SetResumed, which shows it once the mission is under way.
    SetStep(0);
    Input().InitializeInputGUI(StartCarrello, StartPotenza);
    Time::SetScale(1);
    Started = true;
    InitMission();
    if (ActiveAircraft->Stato == eAereoState::LANCIOPRONTO && !Master::RemoteControlled)
        ControlPanelManager::instance->LaunchButton->SetActive(true);
}

bool Level::HoldsLaunch() {
    constexpr float WordSeconds = 5;
    if (!ActiveAircraft || ActiveAircraft->Potenza >= LaunchPower) return false;
    if (GUIMessage) GUIMessage->DisplayMessage(NameControls(Localization::Get("msg_launchpower")), WordSeconds);
    return true;
}

void Level::InitMission() {
    Lighting::Current().Fog = true;
    const SceneObject& aircraft = ActiveAircraft->Object();
    CameraGroup->SetPosition(aircraft.Position() + 50.0f * aircraft.Up());
    CameraGroup->SetRotation(aircraft.Rotation());
    auto& chase = *CameraGroup->Get<CameraSmooth>();
    chase.SetEnabled(true);
    chase.SmoothIn();

    // The rig now stands at the aircraft, so the player's stored view can replace the outside view
    // that StartMission set.
    CameraView = Master::CameraView();
    SetView(CameraView);
    SetGUIEnabled(true);
    Master::GameState = eGameState::PLAYING;
    CallEvery("Iflols", 0, 0.5f, [this] { Iflols(); });
    Input().setFlaps(0);
}

// A crash is tested first, so neither the steps nor the time limit count after one. `endtimeLeft`
// starts at 2 seconds and serves both endings: if the last step was done 1.5 seconds ago and the
// aircraft then crashes, GameOver follows about 0.5 seconds later.
void Level::OnStep(float dt) {
    if (!IsPlaying()) return;

    if (ActiveAircraft->IsCrashed()) {
        if (endtimeLeft <= 0) return GameOver(Localization::Get("msg_crashed"));
        levelTime += dt;
        endtimeLeft -= dt;
    } else if (CurrentStep) {
        if (LevelAvailableTime > 0 && LevelTime > LevelAvailableTime) return LevelTimeOut();
        levelTime += dt;
        LevelTime += dt;
        CurrentStep->Update(dt);
    } else {
        if (endtimeLeft <= 0) return Win();
        endtimeLeft -= dt;
    }
    if (IsShacking) StepShake();
}

void Level::SetStep(int index) {
    CurrentStepIndex = index;
    CurrentStep = Steps.at(index).get();
    // A step that is already accomplished is passed over without Init or a message. NextStep calls
    // back into SetStep, so several in a row are skipped in one go.
    if (CurrentStep->Accomplished) return NextStep();

    if (CurrentStep->TargetName) KW_NavigationManager::instance->SetTarget(*CurrentStep->TargetName);
    CurrentStep->Init();
    if (Started) CurrentStep->DisplayStartMessage();
}

// After the last step the index stays where it is and `CurrentStep` becomes null, which OnStep
// takes as the sign to count down to Win.
void Level::NextStep() {
    if (CurrentStepIndex + 1 < std::ssize(Steps)) SetStep(CurrentStepIndex + 1);
    else CurrentStep = nullptr;
}

void Level::StartDisplayCurrentstepMessage(float startDelay, std::string audioClipName,
                                           const TextMessageEntity* message) {
    StartRoutine(DisplayCurrentstepMessage(startDelay, std::move(audioClipName), message));
}

// The clip name is taken by value because the routine outlives its caller. `message` is a plain
// pointer, so its owner must keep it alive while the step is current; the step is compared before
// the pointer is read.
Routine Level::DisplayCurrentstepMessage(float startDelay, std::string audioClipName,
                                         const TextMessageEntity* message) const {
    const int step = CurrentStepIndex;
    co_await WaitSeconds(startDelay);
    if (step != CurrentStepIndex || !IsPlaying()) co_return;
    if (!audioClipName.empty()) Radio->AddAudioMessage(audioClipName);

    co_await WaitFrame();
    if (step == CurrentStepIndex && message && !message->text.empty())
        GUIMessage->DisplayMessage(message->text, message->duration);
}

void Level::ComputeStats() {
    // Keeps the division below away from zero.
    if (LevelTime <= 0) return;
    // A running mean over one sample a second, with LevelTime standing for the number of samples.
    // At 10 seconds, an average of 200 and a sample of 250 give (9 * 200 + 250) / 10 = 205.
    const auto averaged = [this](float average, float sample) {
        return ((LevelTime - 1) * average + sample) / LevelTime;
    };
    SpeedMax = std::max(SpeedMax, ActiveAircraft->Velocita);
    SpeedAvg = averaged(SpeedAvg, ActiveAircraft->Velocita);
    AltitudeAvg = averaged(AltitudeAvg, ActiveAircraft->Altitude);
}

void Level::Iflols() {
    int state = NoAltitudeLimit;
    if (CurrentStep && CurrentStep->AltLimit > 0)
        state = ActiveAircraft->Altitude > CurrentStep->AltLimit ? AboveAltitudeLimit : WithinAltitudeLimit;
    // The exchange stores the new state and compares it with the old one, so the alarm sounds on
    // crossing the limit and not at every half-second check above it.
    if (std::exchange(ILSState, state) != state && state == AboveAltitudeLimit && IsPlaying())
        ActiveAircraft->goAudioAlarm2->Play();
}

void Level::StartLowOnFuel(float kilograms) {
    CallAfter("set", 1, [this, kilograms] {
        // The cap keeps the fraction below at 1 or less: 5000 kg asked of tanks that start with
        // 4000 kg gives 4000 kg and a fraction of 1.
        ActiveAircraft->FuelLeft = std::min(kilograms, ActiveAircraft->InitialFuel);
        StateManager::ActiveStateManager->FuelLeft = ActiveAircraft->FuelLeft / ActiveAircraft->InitialFuel;
        RefreshFuelGauges();
    });
}

void Level::RefreshFuelGauges() const {
    Gui->Broadcast("UpdateImmediate");
}

void Level::SetPaused() {
    Master::SetPaused(true);
    Time::SetScale(0);
    if (Started) {
        Radio->Pause();
        ViewWanted.Raise("Pause");
    }
    if (CurrentStep && IsPlaying()) CurrentStep->Displayed = false;
}

// The first resume ends the briefing and starts the mission; later ones pick the radio up where
// SetPaused left it.
void Level::SetResumed() {
    if (Started) Radio->Resume();
    else StartMission();
    Master::SetPaused(false);
    Time::SetScale(1);
    ViewWanted.Raise("InGame");
    if (CurrentStep) CurrentStep->DisplayStartMessage();
}

// Regaining focus does not resume the flight; that is left to the player.
void Level::OnFocusChanged(bool focused) {
    if (focused) return;
    if (Master::Replay) StopReplay();
    else if (!Master::Paused()) Input().SetPaused();
}

bool Level::HasEnded() const {
    return Master::GameState == eGameState::WIN || Master::GameState == eGameState::GAMEOVER;
}

void Level::Win() {
    if (Master::GameState == eGameState::WIN) return;
    // Must come before the state changes: HasEnded reads GameState, so after the next line
    // RecordWin would be skipped.
    if (!HasEnded()) RecordWin();
    Master::GameState = eGameState::WIN;
    EndFlight("win");
    FlightWon.Raise();
    ShowWinSummary();
}

void Level::GameOver(std::string_view message) {
    if (Master::GameState == eGameState::GAMEOVER) return;
    EndFlight("gameover");
    ActiveAircraft->End();
    Master::GameState = eGameState::GAMEOVER;
    FlightLost.Raise();
    // Set before the summary is shown but after FlightLost is raised, so listeners to that event
    // do not see the new message yet.
    EndMessage = message;
    ShowGameOverSummary();
}

void Level::EndFlight(std::string_view outcome) {
    const PlayBox& entry = *Master::SelectedPlayBox;
    const StateManager& state = *StateManager::ActiveStateManager;
    Log::Info("{}: level={} aircraft={} scenario={} simulation={} controls={}", outcome, entry.ID, entry.aircraft,
              entry.ScenarioName, state.ControlModeSimulation, state.ControlModeFull);

    SceneObject& aircraft = ActiveAircraft->Object();
    auto& body = ActiveAircraft->Body();
    // A kinematic body is no longer moved by forces, so the aircraft stays where the flight ended.
    body.IsKinematic = true;
    body.Sleep();
    CancelCall("ComputeStats");
    // Sets the flag directly instead of calling the level's own SetPaused, which would raise the
    // "Pause" view.
    Master::SetPaused(true);

    SetGUIEnabled(false);
    // Has to precede SetView, which overwrites `currentView` and hangs the main camera on the rig
    // at the place chosen here.
    if (currentView == Views::Cockpit || currentView == Views::HeadUp) LiftCameraOutOf(aircraft);
    SetView(Views::Outside);
    CameraGroup->Get<CameraSmooth>()->SetEnabled(false);
    FlightEnded.Raise();
    SetRecording(false);
    GUIMessage->Stop();
    Radio->Stop();
    Settings::Save();
}

/// From inside the aircraft to above it, level and on its heading: a wreck may lie on its back, or under the sea.
void Level::LiftCameraOutOf(const SceneObject& aircraft) {
    constexpr float Above = 10, OverTheSea = 5; // Metres.
    Vec3 place = aircraft.Position() + Above * AxisY;
    // A wreck at a height of -30 would put the camera at -20; it is raised to 5. One lying at 100
    // gives 110.
    place.y = std::max(place.y, OverTheSea);
    CameraGroup->SetPosition(place);
    CameraGroup->SetEulerAngles({0, aircraft.EulerAngles().y, 0});
}

void Level::LevelTimeOut() {
    GameOver(Localization::Get("msg_timeout"));
}

void Level::ShowWinSummary() {
    ViewWanted.Raise("Win");
}

void Level::ShowGameOverSummary() {
    ViewWanted.Raise("End");
}

void Level::LoadNextLevel() {
    PlayBox::AchievementsUnlocked.clear();
    if (auto next = PlayBox::Find(Master::SelectedPlayBox->nextID)) {
        // Changed before the event, so whoever loads the scene already finds the new entry
        // selected.
        Master::SelectedPlayBox = next;
        NextSceneChosen.Raise(next->sceneName());
    } else {
        Master::ActiveMenu = "Home";
        NextSceneChosen.Raise("menu");
    }
}

} // namespace torvane

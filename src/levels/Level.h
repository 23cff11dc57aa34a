#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "world/KW_AdditionalLevelObject.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

class Aircraft;
class AircraftCamera;
class AudioRadio;
class GUIMessage;
class KalvexWater;
class KW_Airport;
class KW_Weather;
class LevelStep;
class SingleControlManager;
struct AircraftItem;
struct ChallengerRelativePosition;
struct TextMessageEntity;
enum class eGearState;

/// The camera views. From `FirstMount` on they are the aircraft's extra camera mounts.
namespace Views {
constexpr int Outside = 0;
constexpr int Cockpit = 1;
constexpr int HeadUp = 2;
constexpr int FirstMount = 3;
} // namespace Views

/// The one running level of a flight scene. At creation it builds the weather, the carrier and the player's aircraft
/// and stops time; a level kind then lists its `Steps`. After the briefing it runs them one by one, and decides
/// between win and game over. It also owns the camera views and the pause.
class Level : public Behaviour {
public:
    /// The throttle, 0..1, below which the catapult does not fire: where the afterburners light.
    static constexpr float LaunchPower = 0.9f;

    static inline Handle<Level> ActiveLevel;

    // What a level tells the screens, the cameras and the music above it, each where its effect belongs in the frame.

    /// A view of the flight's screens to show at once: "Start", "Pause", "InGame", "Win", "WinA" or "End".
    static inline Event<std::string_view> ViewWanted;
    /// The scene to load as the player goes on from the result.
    static inline Event<std::string_view> NextSceneChosen;
    /// The briefing is over and the mission starts.
    static inline Event<> MissionStarted;
    /// The flight has ended, won or lost, and the chase camera has let go.
    static inline Event<> FlightEnded;
    /// Raised after `FlightEnded`, ahead of the summary.
    static inline Event<> FlightWon, FlightLost;

    // Set by the template.

    float StartX = 0, StartY = 0, StartZ = 0; ///< Metres; `StartY` is given above the ground.
    float StartRotationY = 0;
    float StartSpeed = 0;     ///< m/s
    float StartPotenza = 0;   ///< Throttle, 0..1.
    eGearState StartCarrello; // NOLINT(modernize-use-default-member-init): here the enum is only declared
    /// Starts somewhere on a ring around the origin, whatever the pose above.
    bool RandomStart = true;
    float randomStartRangeMin = 5000, randomStartRangeMax = 10000;
    bool RandomStartCarrier = true;
    int CarrierStartFromPoint = 0;
    bool ForceStarndardCarrier = false;
    bool IsTutorial = false;
    float LevelAvailableTime = 0; ///< Seconds; 0 is no limit.
    std::vector<KW_AdditionalLevelObject> worldAdditionalObjects;

    // The scene around the player.

    torvane::AircraftItem* AircraftItem = nullptr;
    Handle<Aircraft> ActiveAircraft;
    Handle<SceneObject> ActiveCarrier; ///< None in the real world.
    Handle<SceneObject> Shadow, Cockpit;
    Handle<SceneObject> CameraGroup, MainCamera, AircraftCamera, CockpitCamera, InnerCockpitCamera;
    Handle<SceneObject> Gui;
    Handle<SceneObject> Controls; ///< The panel in use, from the start of the mission.
    Handle<torvane::GUIMessage> GUIMessage;
    Handle<AudioRadio> Radio;
    Handle<KalvexWater> Ocean;
    std::map<std::string, Handle<SingleControlManager>, std::less<>> SingleControls;
    std::vector<Handle<SceneObject>> ReplayObjectList;

    // The flight so far.

    std::vector<std::unique_ptr<LevelStep>> Steps;
    LevelStep* CurrentStep = nullptr; ///< Null after the last one.
    int CurrentStepIndex = 0;
    bool Started = false;
    float LevelTime = 0; ///< Runs while a step is current and the aircraft is intact.
    float Score = 0;
    bool NewRecord = false;
    std::string EndMessage;
    int ILSState = 0; ///< The step's altitude limit: 0 none, 1 kept, 3 exceeded.
    int CameraView = Views::Outside;
    bool MapMode = false;
    bool Recording = false; ///< The reconnaissance camera runs.
    bool IsShacking = false;
    float SpeedMax = 0, SpeedAvg = 0, AltitudeAvg = 0;
    float LandingSpeed = 0, LandingVerticalSpeed = 0;

    Level();
    ~Level() override;

    void OnCreate() override;
    void OnStart() override;
    void OnStep(float dt) override;
    void OnFocusChanged(bool focused) override;

    /// The id of the type that is flown.
    virtual std::string AircraftModel() const;
    virtual void StartIntro();
    virtual void StartCalibrate();
    virtual void StartMission();
    virtual void SetPaused();
    virtual void SetResumed();

    /// Appends a step, and returns it to be filled in.
    template <class Kind, class... Args>
    Kind& AddStep(Args&&... args) {
        return static_cast<Kind&>(*Steps.emplace_back(std::make_unique<Kind>(std::forward<Args>(args)...)));
    }
    virtual void SetStep(int index);
    virtual void NextStep();
    /// After `startDelay`, calls on the radio and shows the message, unless the step has changed meanwhile.
    void StartDisplayCurrentstepMessage(float startDelay, std::string audioClipName, const TextMessageEntity* message);

    bool HasEnded() const;
    virtual void Win();
    virtual void GameOver(std::string_view message = {});
    virtual void LoadNextLevel();

    /// Whoever passes a mount's view sets `CameraView` to it first.
    void SetView(int view);
    int CurrentView() const { return currentView; }
    void NextCameraView();
    virtual void SetGUIEnabled(bool enabled);
    /// Four quick nods of the cameras.
    void Shake();
    /// Whether the deck crew holds the catapult's shot, as they do until the engines are at full power: a shot at
    /// less leaves the deck too slow to fly. A held shot is answered with a word about power.
    bool HoldsLaunch();
    void SetRecording(bool enabled);
    /// For a change of fuel that must show at once.
    void RefreshFuelGauges() const;

    virtual void InitReplay(int /*index*/) {}
    virtual void StartReplay() {}
    virtual void PlayPauseReplay() {}
    virtual void StopReplay() {}
    virtual void SetReplayCamera(int /*index*/) {}
    virtual void NextReplayCamera() {}
    virtual void ResetCameraCinema() {}
    virtual void ResetReplay() {}

    /// Told of each hand-made airport that the terrain sets up.
    virtual void CustomizeAirport(SceneObject& /*object*/, const KW_Airport& /*airport*/) {}
    /// The height of the ground at a place on the map; 0 over the sea.
    static float GroundHeight(float x, float z);
    /// Places the aircraft relative to a runway's approach point.
    void setChallengerPosition(const SceneObject& ils, const ChallengerRelativePosition& position);

protected:
    /// By the player's choice of weather source.
    virtual void LoadWeatherSet();
    void LoadWeatherSet(std::string_view mode);
    static void LoadWeather(const KW_Weather& weather);
    virtual void InstantiateControls();
    virtual void InitMission();
    virtual void LevelTimeOut();
    /// Stores the result of a won flight, once, before the summary shows it.
    virtual void RecordWin() {}
    virtual void ShowWinSummary();
    virtual void ShowGameOverSummary();

    /// Moves the aircraft to the start pose, whose height must already count from the sea.
    void PlaceAircraft();
    /// A second after it is called, leaves at most this much in the tanks.
    void StartLowOnFuel(float kilograms);

    /// Like `LevelTime`, but it runs on after a crash: the replay recorder's clock.
    float levelTime = 0;

private:
    void CreateCarrier();
    void CreateAircraft();
    void CreateCockpit();
    void AimCameraRig();
    void DrawRandomStart();
    Routine PoseForBriefing();
    void PoseBriefingCamera();

    void ComputeStats();
    void Iflols();
    Routine DisplayCurrentstepMessage(float startDelay, std::string audioClipName,
                                      const TextMessageEntity* message) const;
    void EndFlight(std::string_view outcome);
    void LiftCameraOutOf(const SceneObject& aircraft);
    void StepShake();

    struct ShakenCamera {
        Handle<SceneObject> Object;
        Vec3 RestAngles;
    };

    std::vector<Handle<torvane::AircraftCamera>> additionalCameras;
    int currentView = Views::Outside;
    float endtimeLeft = 2; ///< One countdown for both endings.
    std::array<ShakenCamera, 3> shaken;
    float hitTime = 0;
    int wobbleNumber = 0;
    float wobbleDistance = 0; ///< Degrees.
};

} // namespace torvane

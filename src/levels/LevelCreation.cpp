// How a level builds the scene around the player.

#include "aircraft/Aircraft.h"
#include "aircraft/AircraftCamera.h"
#include "aircraft/traffic/TrajectoryControllerSimple.h"
#include "cameras/CameraSmooth.h"
#include "cameras/CameraTouch.h"
#include "cockpit/AudioRadio.h"
#include "cockpit/GUIMessage.h"
#include "controls/InputManager.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "game/quality/QualitySet.h"
#include "game/scene/Layers.h"
#include "levels/ChallengerRelativePosition.h"
#include "levels/Level.h"
#include "levels/Manager.h"
#include "levels/PlayBox.h"
#include "navigation/KW_WeatherSet.h"
#include "remote/KNetworkManager.h"

#include <fmt/format.h>

namespace torvane {

namespace {

constexpr float DefaultOffsetPitch = -55;
constexpr float AboveAllGround = 10000;

bool IsLowDetail() {
    return QualitySet::GlobalLevel <= 1;
}

// The ray is 20000 long. From 10000 up it reaches down to -10000, but from 20000, as
// setChallengerPosition casts it, it ends at sea level.
std::optional<RayHit> GroundBelow(Vec3 point) {
    return Physics::Raycast({point, -AxisY}, 2 * AboveAllGround, MaskOf(Layers::Ground));
}

} // namespace

// The order matters. The weather comes before the aircraft, which takes its wind from it;
// `AircraftItem` before the carrier, whose type it names; the carrier before the aircraft, which
// is told of it; and the aircraft before the camera rig and the random start, which read its
// values.
void Level::OnCreate() {
    Master::GameState = eGameState::INTRO;
    ActiveLevel = this;
    KNetworkManager::EnsureExists();
    LoadWeatherSet();

    Gui = Scene::Find("GUI");
    Radio = Gui->GetInChildren<AudioRadio>();
    GUIMessage = Manager::instance->GUIMessage->Get<torvane::GUIMessage>();
    AircraftItem = Master::FindAircraft(AircraftModel());
    if (Master::SelectedPlayBox->playBoxType != PlayBox::PlayBoxType::FlightSimulator) CreateCarrier();
    CreateAircraft();
    CreateCockpit();
    AimCameraRig();

    if (RandomStart) DrawRandomStart();
    // Turns the height above ground into one above the sea, as PlaceAircraft expects: 1500 over
    // ground at 400 becomes 1900. Running it twice would add the ground twice.
    StartY += GroundHeight(StartX, StartZ);
    PlaceAircraft();
    ActiveAircraft->Velocita = StartSpeed;
    ActiveAircraft->Stato = eAereoState::INVOLO;
    ActiveAircraft->LandingGearState = StartCarrello;

    InputManager& input = *InputManager::ActiveInputManager;
    input.OffsetPitch = Settings::GetFloat(InputManager::OffsetPitchSetting, DefaultOffsetPitch);
    input.InitializeInputGUI(StartCarrello, StartPotenza);
    // Time stands still through the briefing until StartMission sets the scale to 1.
    Time::SetScale(0);
    SetView(Views::Outside);
}

void Level::LoadWeatherSet() {
    LoadWeatherSet(Master::WeatherEngine);
}

void Level::LoadWeatherSet(std::string_view mode) {
    // A reference, so a random draw is written back to the selected entry, and CreateAircraft
    // reads the same wind that the sky was set up with.
    KW_Weather& weather = Master::SelectedPlayBox->weather;
    if (mode == "random") weather = KW_Weather::GetRandom();
    LoadWeather(weather);
}

void Level::LoadWeather(const KW_Weather& weather) {
    if (KW_WeatherSet::instance) KW_WeatherSet::instance->LoadWeather(weather, true);
}

void Level::CreateCarrier() {
    const std::string type = ForceStarndardCarrier ? "Carrier" : AircraftItem->CarrierType;
    ActiveCarrier = &Scene::Instantiate("Carriers/" + type);
    ActiveCarrier->Name = "Carrier";

    auto& helm = *ActiveCarrier->Get<TrajectoryControllerSimple>();
    helm.Trajectory = Scene::Find("TrajectoryCarrier");
    helm.StartFromPoint = CarrierStartFromPoint;
    helm.RandomStart = RandomStartCarrier;

    if (SceneObject* parked = ActiveCarrier->FindDescendant("Aircrafts"); parked && IsLowDetail())
        parked->SetActive(false);
}

void Level::CreateAircraft() {
    SceneObject& object = Scene::Instantiate(fmt::format("Aircrafts/{}/Aircraft", AircraftModel()));
    ActiveAircraft = object.Get<Aircraft>();

    const KW_Weather& weather = Master::SelectedPlayBox->weather;
    ActiveAircraft->rafficaDuration = weather.WindDuration;
    ActiveAircraft->rafficaStrength = weather.WindStrenght;
    // Direction 0 points along +Z and 90 along +X, so a wind of 10 at 90 degrees becomes (10, 0,
    // 0).
    ActiveAircraft->wind = Vec3(SinDeg(weather.WindDirection), 0, CosDeg(weather.WindDirection)) * weather.Wind;
    if (ActiveCarrier) ActiveAircraft->SetActiveCarrier(*ActiveCarrier);

    // The order found here fixes the view numbers: the first mount is Views::FirstMount, the next
    // one more.
    for (auto* mount : object.GetAllInChildren<torvane::AircraftCamera>()) additionalCameras.emplace_back(mount);
    CockpitCamera = object.FindDescendant("CockpitCamera", Search::IncludeInactive);
    Shadow = &Scene::Instantiate(fmt::format("Aircrafts/{}/Shadow", AircraftModel()));
}

void Level::CreateCockpit() {
    const std::string path = fmt::format("Aircrafts/{}/Cockpit", AircraftModel());
    // A type without a cockpit template gets an empty object, so code that switches `Cockpit` on
    // and off needs no null check. `InnerCockpitCamera` is then null, which Shake allows for.
    Cockpit = Scene::HasTemplate(path) ? &Scene::Instantiate(path) : &Scene::Create("Cockpit");
    Cockpit->SetParent(Gui);
    InnerCockpitCamera = Cockpit->FindDescendant("innercockpitcamera");

    for (const char* name : {"glasscanopy", "glassfront"})
        if (SceneObject* glass = Cockpit->FindDescendant(name); glass && IsLowDetail())
            glass->Get<Renderer>()->SetEnabled(false);
    if (SceneObject* probe = Cockpit->FindDescendant("Refuel")) ActiveAircraft->goRefuels.emplace_back(probe);
    // Hidden until SetGUIEnabled finds the cockpit view chosen.
    Cockpit->SetActive(false);
}

void Level::AimCameraRig() {
    CameraGroup = Scene::Find("CameraGroup");
    MainCamera = CameraGroup->FindChild("MainCamera");
    AircraftCamera = MainCamera->FindChild("AircraftCamera");

    auto& chase = *CameraGroup->Get<CameraSmooth>();
    chase.Target = &ActiveAircraft->Object();
    chase.distance = ActiveAircraft->CameraDistance;
    chase.height = ActiveAircraft->CameraHeight;
    if (Master::RemoteControlled) CameraGroup->Get<CameraTouch>()->SetEnabled(false);
}

// Replaces the whole start pose. The distance is drawn anew for each axis, yet the place stays
// within the ring: at 45 degrees, draws of 5000 and 10000 give about 3536 and 7071, which is 7906
// from the origin. The height is still above ground; OnCreate adds the ground afterwards.
void Level::DrawRandomStart() {
    const float bearing = Random::Range(0, 360);
    StartX = Random::Range(randomStartRangeMin, randomStartRangeMax) * CosDeg(bearing);
    StartZ = Random::Range(randomStartRangeMin, randomStartRangeMax) * SinDeg(bearing);
    StartY = Random::Range(1200.0f, 2200.0f);
    StartRotationY = Random::Range(0.0f, 360.0f);
    StartSpeed = Random::Range(100.0f, static_cast<float>(ActiveAircraft->InitialMaxSpeed));
}

float Level::GroundHeight(float x, float z) {
    const auto ground = GroundBelow({x, AboveAllGround, z});
    // A seabed at -40 counts as 0, and so does a place where the ray hits nothing.
    return ground ? std::max(ground->Point.y, 0.0f) : 0;
}

void Level::PlaceAircraft() {
    ActiveAircraft->SetPosition({StartX, StartY, StartZ});
    ActiveAircraft->Object().SetEulerAngles({0, StartRotationY, 0});
}

void Level::setChallengerPosition(const SceneObject& ils, const ChallengerRelativePosition& position) {
    // The angle turns the runway object's forward direction about the vertical, so at 0 the
    // aircraft stands `distance` straight ahead of it.
    const Vec3 start = ils.Position() + AngleAxis(position.positionAngle, AxisY) * ils.Forward() * position.distance;
    StartX = start.x;
    StartZ = start.z;
    // The half turn makes a `directionAngle` of 0 face against the runway object's forward
    // direction: with that object heading 90, the aircraft heads 270. With a `positionAngle` of 0
    // as well, it points back at the object.
    StartRotationY = position.directionAngle + ils.EulerAngles().y + 180;
    if (position.startFling) {
        // In the air the altitude counts from the runway object's own height. On the ground the
        // aircraft is set 3 above the surface found, or at 9000 if there is none.
        StartY = start.y + position.altitude;
    } else {
        const auto ground = GroundBelow({StartX, 2 * AboveAllGround, StartZ});
        StartY = ground ? ground->Point.y + 3 : 9000;
    }
    PlaceAircraft();
    // After PlaceAircraft, since the forward direction must be that of the new heading.
    if (position.startFling) ActiveAircraft->Body().Velocity = ActiveAircraft->Object().Forward() * StartSpeed;
}

} // namespace torvane

/*
 * Turns buttons, keys and held presses during a flight into calls on the level, the input manager,
 * the sky and the weather. Each frame settles the held buttons first, then reads the keys unless
 * the flight is paused or the focus is captured, and last updates the fast-time marks. SetMapMode
 * switches what differs between map mode and normal flight, and both Pause and Map go through it.
 * Level::ActiveLevel may be null, so the callers test it before SetMapMode dereferences it.
 */
#include "menus/flight/MenuViewInGame.h"

#include "aircraft/Aircraft.h"
#include "cockpit/GUI_UpdateEvery.h"
#include "controls/InputKeys.h"
#include "controls/InputManager.h"
#include "controls/SingleControlManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Focus.h"
#include "game/Master.h"
#include "levels/Level.h"
#include "levels/PlayBox.h"
#include "menus/flight/Briefing.h"
#include "menus/framework/MenuMaster.h"
#include "navigation/KW_NavigationManager.h"
#include "navigation/KW_WeatherSet.h"
#include "world/KW_WorldManager.h"
#include "world/sky/KW_SkyDome.h"
#include "world/sky/Sky.h"

namespace torvane {

namespace {

// Seconds of real time.
constexpr float LongPress = 0.3f;
constexpr float FirstRepeat = 0.2f, LaterRepeats = 0.3f;

constexpr float FastTime = 5;
constexpr float ClockStep = 0.5f; ///< Hours.
constexpr Rect FullScreen{{0, 0}, {1, 1}}, MapInset{{0.8f, 0.7f}, {0.18f, 0.18f}};

constexpr std::string_view TankerIdent = "REF";
constexpr float TankerScatter = 0.1f; ///< Degrees.

/// Clear, overcast, fog, storm, snow, and round again.
void Worsen(KW_Weather& weather) {
    using enum KW_WeatherType;
    const auto become = [&](KW_WeatherType type, KW_CloudType clouds, float base) {
        weather.WeatherType = type;
        weather.CloudType = clouds;
        weather.CloudsBase = base;
    };
    switch (weather.WeatherType) {
    case Clear:
        // From snow the sky goes to clear with few clouds at 4000, then to clear but overcast at
        // the same base, and only the next call brings fog. The comparison relies on KW_CloudType
        // being ordered by cover.
        if (weather.CloudType < KW_CloudType::Broken) return become(Clear, KW_CloudType::Overcast, weather.CloudsBase);
        return become(Fog, KW_CloudType::Broken, 3000);
    case Fog: return become(Storm, KW_CloudType::Overcast, 1500);
    // Rain is never set here, but weather that comes in as rain goes on as a storm does.
    case Rain:
    case Storm: return become(Snow, KW_CloudType::Overcast, 2000);
    case Snow: return become(Clear, KW_CloudType::Few, 4000);
    }
}

} // namespace

void MenuViewInGame::InitView() {
    MenuView::InitView();
    Log::Info("{}", Master::SelectedPlayBox->ID);
    if (const Level* level = Level::ActiveLevel) {
        moreCtls->SetActive(Briefing::IsFreeRoaming() && !level->MapMode && !Master::RemoteControlled);
        if (!level->MapMode) level->Controls->SetActive(true);
    } else {
        // On a controller, this screen is the sign that the host flies again.
        Master::SetPaused(false);
    }
    // The key that closed the screen before is no command to the aircraft.
    Focus::Capture();
    pauseKeyDown = false;
}

void MenuViewInGame::Back() {
    Pause();
}

void MenuViewInGame::OnFrame(float /*dt*/) {
    WatchHeldButtons();
    if (!Master::Paused() && !Focus::IsCaptured()) ReadKeys();
    for (Widget* mark : FastTimeMarks) mark->SetEnabled(Time::Scale() > 1);
}

void MenuViewInGame::WatchHeldButtons() {
    // Resetting pressTime marks the press as used: a release after 0.2 seconds finds it set and
    // steps the view, while one after 0.5 finds it empty and OnViewPress leaves the view alone.
    if (pressTime && Time::Real() - *pressTime > LongPress) {
        pressTime.reset();
        InputManager::ActiveInputManager->SetViewBase();
    }
    if (pressTimeAddTime && Time::Real() > *pressTimeAddTime) {
        // Counted from now and not from the missed deadline, so a long frame gives one step
        // instead of several.
        pressTimeAddTime = Time::Real() + LaterRepeats;
        AddTime();
    }
}

void MenuViewInGame::ReadKeys() {
    if (Input::Pressed(Buttons::View) && BtnView->Object().IsActive())
        InputManager::ActiveInputManager->SetViewChanged();
    if (Input::Released(Buttons::AccelTime)) AccelTime();
    pauseKeyDown |= Input::Pressed(Buttons::Pause);
    if (pauseKeyDown && Input::Released(Buttons::Pause)) Pause();
}

void MenuViewInGame::Pause() {
    InputManager& hub = *InputManager::ActiveInputManager;
    if (Master::Paused()) return hub.SetResumed();
    // Leaving map mode first switches the autopilot off and restores normal speed before the
    // pause.
    if (Level::ActiveLevel && Level::ActiveLevel->MapMode) SetMapMode(false);
    hub.SetPaused();
}

void MenuViewInGame::Map() {
    if (!Level::ActiveLevel || Master::RemoteControlled) return;
    Level& level = *Level::ActiveLevel;
    if (Master::SelectedPlayBox->playBoxType == PlayBox::PlayBoxType::FlightSimulator)
        return SetMapMode(!level.MapMode);
    level.SetPaused();
    MenuMaster::instance->LoadViewImmediate("Map");
}

void MenuViewInGame::SetMapMode(bool on) const {
    Level& level = *Level::ActiveLevel;
    level.MapMode = on;
    mapButtons->SetActive(on);
    normalButtons->SetActive(!on);
    moreCtls->SetActive(!on);
    level.SetView(on ? Views::HeadUp : level.CameraView);
    level.CockpitCamera->GetInChildren<Camera>(Search::IncludeInactive)->Viewport = on ? MapInset : FullScreen;
    level.SetGUIEnabled(!on);
    level.ActiveAircraft->SetAutoPilot(on);
    if (mapInGame) mapInGame->SetActive(on);
    if (!on) Time::SetScale(1);
}

void MenuViewInGame::OnViewPress(bool pressed) {
    if (!pressed && pressTime) InputManager::ActiveInputManager->SetViewChanged();
    pressTime = pressed ? std::optional(Time::Real()) : std::nullopt;
}

void MenuViewInGame::AccelTime() {
    if (!Level::ActiveLevel) return;
    // Fast time can be ended in any state of the aircraft, but starts only from a scale of exactly
    // 1 and in the state INVOLO. At a scale of 0 the button does nothing.
    if (Time::Scale() > 1) Time::SetScale(1);
    else if (Time::Scale() == 1 && Level::ActiveLevel->ActiveAircraft->Stato == eAereoState::INVOLO)
        Time::SetScale(FastTime);
}

void MenuViewInGame::OnAddTime(bool pressed) {
    // The press itself makes the first step. Held from 10.0 seconds on, the button steps at 10.0,
    // just after 10.2 and then about every 0.3 seconds, half an hour each time.
    pressTimeAddTime = pressed ? std::optional(Time::Real() + FirstRepeat) : std::nullopt;
    if (pressed) AddTime();
}

void MenuViewInGame::AddTime() const {
    if (Sky::Instance) Sky::Instance->AddHours(ClockStep);
    if (KW_SkyDome::instance) KW_SkyDome::instance->refreshSkyboxCube();
    ClockLabel->UpdateNow();
}

void MenuViewInGame::ChangeWeather() const {
    if (KW_WeatherSet* set = KW_WeatherSet::instance; set && set->currentWeather) {
        // Changes a copy, so that the current weather is replaced through LoadWeather and not
        // edited in place.
        KW_Weather weather = *set->currentWeather;
        Worsen(weather);
        set->LoadWeather(weather);
    }
    WeatherIcon->UpdateNow();
}

void MenuViewInGame::Refuel() {
    KW_WorldManager& world = *KW_WorldManager::instance;
    const auto isTanker = [](const Handle<SceneObject>& element) { return element && element->Name == TankerIdent; };
    // One tanker at a time: while one is among the elements, the call ends here, with target and
    // map unchanged.
    if (std::ranges::any_of(world.InstantiatedElements, isTanker)) return;

    KW_Waypoint tanker;
    tanker.Ident = TankerIdent;
    tanker.Latitude = world.CurrentLatitude + Random::Range(-TankerScatter, TankerScatter);
    tanker.Longitude = world.CurrentLongitude + Random::Range(-TankerScatter, TankerScatter);
    world.AddAirElement(tanker, "Aircrafts/E767/E767KW", true);

    KW_NavigationManager& navigation = *KW_NavigationManager::instance;
    // Has to come before SetTarget, so that the former target is remembered and not the tanker.
    navigation.PrevIdent = navigation.CurrentIdent();
    navigation.SetTarget(TankerIdent);
    Map();
}

} // namespace torvane

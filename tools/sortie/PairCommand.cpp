#include "sortie/PairCommand.h"

#include "aircraft/Aircraft.h"
#include "aircraft/StateManager.h"
#include "content/remote/RemoteContent.h"
#include "content/ui/MenuKit.h"
#include "controls/InputKeys.h"
#include "controls/InputManager.h"
#include "engine/input/Input.h"
#include "engine/net/Link.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/Master.h"
#include "game/catalogue/AircraftItem.h"
#include "levels/Level.h"
#include "levels/PlayBox.h"
#include "menus/framework/MenuMaster.h"
#include "menus/remote/RemoteFlightViews.h"
#include "remote/KNetworkManager.h"
#include "remote/NetworkMain.h"
#include "sortie/ThrowawayGame.h"
#include "world/KW_Main.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <map>
#include <thread>

namespace torvane {

namespace {

using Clock = std::chrono::steady_clock;
constexpr float FrameSeconds = 0.02f;
/// Faster than this, the two copies' frames and datagrams crowd each other out.
constexpr float MaxPace = 8;
/// Between two reports of the flight, in seconds.
constexpr float ReportInterval = 1;

/// The menu scene as far as remote mode needs it, for as long as the game has no menu scene of its own.
void BuildStandInMenu(SceneObject& scene) {
    SceneObject& canvas = Kit::Screen(scene);
    MenuMaster& menus = Kit::Switcher(canvas, Master::ActiveMenu.empty() ? "Home" : Master::ActiveMenu);
    for (const char* name : {"Home", "Settings"}) Kit::View(menus, name);
    AddPairingViews(menus);
}

std::string ShownView() {
    const MenuMaster* menus = MenuMaster::instance;
    return menus && menus->ActiveMenuView ? menus->ActiveMenuView->Object().Name : "";
}

/// Upright degrees, with the nose up positive.
float NoseUp(Vec3 eulerAngles) {
    return eulerAngles.x > 180 ? 360 - eulerAngles.x : -eulerAngles.x;
}

/// Degrees of bank, with the right wing down positive.
float Bank(Vec3 eulerAngles) {
    return eulerAngles.z > 180 ? 360 - eulerAngles.z : -eulerAngles.z;
}

/// Moves an axis so far that the game reads `amount` once the dead zone is taken out.
void Push(PadAxis axis, float amount) {
    InputFeed::SetPadAxis(axis, amount == 0 ? 0 : Sign(amount) * Lerp(Input::PadDeadZone, 1, std::abs(amount)));
}

/// One of the two devices, which prints what changes and, as the controller, plays its part.
class Peer {
public:
    explicit Peer(const PairCommand::Plan& plan) : plan(plan), started(Time::Real()) {}

    bool IsController() const { return plan.Role == "controller"; }
    /// In the game's clock, which runs at the plan's pace and which a loaded machine slows with everything else.
    float Seconds() const { return Time::Real() - started; }
    bool IsDone() const { return done; }

    template <class... Args>
    void Say(fmt::format_string<Args...> format, Args&&... args) const {
        fmt::print("{:7.2f} {}\n", Seconds(), fmt::format(format, std::forward<Args>(args)...));
        std::fflush(stdout);
    }

    void Watch() {
        // Both are asked every time, as each keeps what it saw last.
        const bool sceneChanged = Changed(scene, Scene::Name());
        const bool menusChanged = NewMenus();
        if (sceneChanged || menusChanged) {
            Say("scene {} {}", scene, Master::ActiveMenu);
            if (scene == "menu") SaySettings();
            if (scene == "menu" && !everPaired) MenuMaster::instance->LoadView(IsController() ? "Remote" : "Server");
        }
        if (Changed(view, ShownView())) {
            Say("view {}", view);
            if (view == "Remote" && !everPaired) searchStarted = Time::Real();
        }
        if (Changed(paired, NetworkMain::IsClient || NetworkMain::IsServer)) {
            if (paired)
                Say("paired {}",
                    IsController() ? KNetworkManager::instance->ServerIP : KNetworkManager::instance->clientIP);
            else Say("unpaired");
            // In the game's clock, which a loaded machine slows down with everything that the pairing waits for.
            if (paired && IsController() && !everPaired) Say("pairing seconds={:.2f}", Time::Real() - searchStarted);
            // What this device has once the other has gone.
            if (!paired) SaySettings();
            everPaired |= paired;
        }
        if (Seconds() >= nextReport) {
            nextReport = Seconds() + ReportInterval;
            ReportFlight();
        }
    }

    /// The controller's part, one frame of it.
    void Act() {
        done |= leaving && !paired;
        if (!IsController() || !paired) return;
        if (scene == "menu") ActInMenu();
        else if (scene == "remote") ActInFlight();
    }

private:
    template <class T>
    static bool Changed(T& known, const T& now) {
        return known != now && (known = now, true);
    }

    bool NewMenus() {
        MenuMaster* now = MenuMaster::instance;
        if (!now || (menus && menus.Get() == now)) return false;
        menus = now;
        return true;
    }

    void SaySettings() const {
        const AircraftItem* aircraft = Master::FindAircraft(Master::Aircraft);
        Say("settings aircraft={} engine={} weathertime={:.3f} weatherwind={:.3f} simulation={} offset={:.1f} "
            "fuel={:.3f} plan={} sound={}",
            Master::Aircraft, Master::WeatherEngine, Settings::GetFloat("weathertime", 0.5f),
            Settings::GetFloat("weatherwind"), Settings::GetString("ControlModeSimulation", "0"),
            Settings::GetFloat(InputManager::OffsetPitchSetting), aircraft ? aircraft->currentSettingFuel : -1,
            KW_Main::FlightPlan.SerializeData(), Master::SoundOn());
    }

    void ReportFlight() {
        if (const Level* level = Level::ActiveLevel; level && level->ActiveAircraft) {
            const Aircraft& aircraft = *level->ActiveAircraft;
            if (!std::exchange(flightSaid, true))
                Say("flight {} {} fuel={:.0f} time={:.2f} wind={:.2f}", Master::SelectedPlayBox->ID,
                    level->AircraftModel(), aircraft.InitialFuel, Master::SelectedPlayBox->weather.TimeUTC,
                    Master::SelectedPlayBox->weather.Wind);
            Say("aircraft state={} altitude={:.0f} speed={:.0f} throttle={:.2f} paused={} step={}",
                static_cast<int>(aircraft.Stato), aircraft.Altitude, aircraft.Velocita,
                InputManager::ActiveInputManager->Potenza, Master::Paused(), level->CurrentStepIndex);
        } else if (scene == "remote") {
            const StateManager& mirror = *StateManager::ActiveStateManager;
            Say("mirror state={} altitude={:.0f} speed={:.0f} climb={:.1f} time={:.1f}",
                static_cast<int>(InputManager::ActiveInputManager->StatoAereo), mirror.Altitude, mirror.Speed,
                mirror.VerticalSpeed, mirror.LevelTime);
        } else {
            flightSaid = false;
        }
    }

    void ActInMenu() {
        if (flights == 0 && view == "Home" && !std::exchange(launched, true)) return Launch();
        if (flights > 0 && !view.empty() && viewSince(2) && plan.Then == "leave" && !std::exchange(leaving, true)) {
            MenuMaster::instance->LoadView("Remote");
            return;
        }
        if (leaving && view == "Remote") MenuMaster::instance->ActiveMenuView->Back();
    }

    /// As the menus would: this device's own aircraft, fuel and weather, and then the entry.
    void Launch() {
        Master::Aircraft = plan.Aircraft;
        Settings::SetFloat("weathertime", plan.WeatherTime);
        Settings::SetFloat("weatherwind", plan.WeatherWind);
        Master::SelectedPlayBox = PlayBox::Find(plan.Entry);
        if (!Master::SelectedPlayBox) throw std::runtime_error(fmt::format("no entry \"{}\"", plan.Entry));
        AircraftItem& aircraft = *Master::SelectedPlayBox->AircraftItem();
        aircraft.SetSettingFuel(plan.Fuel);
        Say("launch {} {} fuel={:.0f}", plan.Entry, plan.Aircraft, aircraft.GetSettingFuelKg());
        MenuMaster::PlaySceneLevel(Master::SelectedPlayBox->sceneName());
    }

    template <class View>
    View* Shown() const {
        return MenuMaster::instance ? dynamic_cast<View*>(MenuMaster::instance->ActiveMenuView.Get()) : nullptr;
    }

    void ActInFlight() {
        const InputManager& hub = *InputManager::ActiveInputManager;
        const StateManager& mirror = *StateManager::ActiveStateManager;
        InputFeed::SetGamepadConnected(true);
        if (auto* start = Shown<MenuViewStartRemote>()) return start->StartLevel();
        if (view == "InGame") {
            if (hub.StatoAereo == eAereoState::LANCIOPRONTO) fromCatapult = true;
            return fromCatapult ? Fly(hub, mirror) : Land(hub, mirror);
        }
        if (auto* pause = Shown<MenuViewPauseRemote>()) return pause->Exit();
        if (auto* replay = Shown<MenuViewReplayRemote>()) return WatchReplay(*replay);
        if (auto* result = Shown<MenuViewEndRemote>()) {
            if (!std::exchange(replayed, true)) return result->Replay();
            if (viewSince(1)) {
                ++flights;
                result->Home();
            }
        }
    }

    /// Full throttle, the catapult, and a climb at ten degrees until it is high enough to pause.
    void Fly(const InputManager& hub, const StateManager& mirror) {
        InputFeed::SetPadAxis(PadAxis::RightTrigger, hub.Potenza < 0.99f ? 1 : 0);
        if (hub.StatoAereo == eAereoState::LANCIOPRONTO && Time::Real() > nextLaunch) {
            nextLaunch = Time::Real() + 1;
            InputFeed::Tap(Key::PadSouth);
        }
        const bool flying = hub.StatoAereo == eAereoState::INVOLO;
        const float pitch = flying ? Clamp((NoseUp(mirror.AircraftEulerAngles) - 10) / 20, -1, 1) : 0;
        InputFeed::SetPadAxis(PadAxis::LeftY, pitch);
        if (flying && mirror.Altitude > 150 && !std::exchange(paused, true)) {
            Say("pause");
            InputFeed::Tap(Key::Escape);
        }
    }

    /// Down the final as a player would, by the instruments alone: gear and flaps out, a steady sink at the approach
    /// speed, a flare, the brakes once it rolls, and the end of the flight once it stands.
    void Land(const InputManager& hub, const StateManager& mirror) {
        constexpr float ApproachSpeed = 80, FlareHeight = 12;
        const bool flying = hub.StatoAereo == eAereoState::INVOLO;
        if (flying && hub.StatoLandingGear == eGearState::UP) Press(Key::PadEast);
        if (flying && hub.Flaps < InputManager::LandingFlaps && hub.Flaps == lastFlaps) Press(Key::PadDown);
        lastFlaps = hub.Flaps;

        const float wantedThrottle = flying ? Clamp01(0.45f + 0.08f * (ApproachSpeed - mirror.Speed)) : 0;
        const float pull = Clamp((wantedThrottle - hub.Potenza) * 5, -1, 1);
        Push(PadAxis::RightTrigger, std::max(pull, 0.0f));
        Push(PadAxis::LeftTrigger, std::max(-pull, 0.0f));

        const float sink = mirror.Altitude > FlareHeight ? -Clamp(2 + 0.05f * mirror.Altitude, 3, 6) : -1;
        const float nose = flying ? Clamp(2 + 1.5f * (sink - mirror.VerticalSpeed), -6, 10) : 0;
        Push(PadAxis::LeftY, flying ? Clamp((NoseUp(mirror.AircraftEulerAngles) - nose) / 10, -1, 1) : 0);
        Push(PadAxis::LeftX, Clamp(-Bank(mirror.AircraftEulerAngles) / 20, -1, 1));
        InputFeed::SetKey(Key::PadSouth, IsOnGround(hub.StatoAereo));
        // Stopped, it ends the flight as the climb does, once the host has had time to show it parked.
        if (hub.StatoAereo != eAereoState::ATTERRATOBASE) stoppedAt = Seconds();
        if (Seconds() - stoppedAt > 2 && !std::exchange(paused, true)) {
            Say("pause");
            InputFeed::Tap(Key::Escape);
        }
        if (Seconds() >= nextLandingReport) {
            nextLandingReport = Seconds() + 1;
            Say("landing altitude={:.1f} speed={:.0f} climb={:.1f} nose={:.1f} wanted={:.1f} bank={:.1f} gear={} "
                "flaps={:.0f} throttle={:.2f} brake={:.2f}",
                mirror.Altitude, mirror.Speed, mirror.VerticalSpeed, NoseUp(mirror.AircraftEulerAngles), nose,
                Bank(mirror.AircraftEulerAngles), static_cast<int>(hub.StatoLandingGear), hub.Flaps, hub.Potenza,
                hub.Airbrake);
        }
    }

    /// Taps a button, but not again before the last tap has had time to show.
    void Press(Key key) {
        if (Time::Real() < nextPress[key]) return;
        nextPress[key] = Time::Real() + 0.5f;
        InputFeed::Tap(key);
    }

    void WatchReplay(MenuViewReplayRemote& replay) {
        if (!viewSince(2)) return;
        if (!std::exchange(replayDriven, true)) {
            replay.PlayPause();
            replay.View();
            return;
        }
        if (viewSince(4) && !std::exchange(replayLeft, true)) replay.Back();
    }

    /// Whether the present view has been shown for so many seconds.
    bool viewSince(float seconds) {
        if (view != timedView) {
            timedView = view;
            viewShown = Seconds();
        }
        return Seconds() - viewShown >= seconds;
    }

    const PairCommand::Plan& plan;
    const float started;
    std::string scene, view, timedView;
    Handle<MenuMaster> menus; ///< Tells a scene from the same one loaded again.
    float viewShown = 0, searchStarted = 0, nextReport = 0, nextLaunch = 0, nextLandingReport = 0, lastFlaps = -1,
          stoppedAt = 0;
    std::map<Key, float> nextPress; ///< Real time.
    bool fromCatapult = false;
    bool paired = false, everPaired = false, flightSaid = false;
    bool launched = false, paused = false, replayed = false, replayDriven = false, replayLeft = false, leaving = false,
         done = false;
    int flights = 0;
};

} // namespace

void PairCommand::Describe(OptionList& options) {
    options.Required("--as", plan.Role, "host or controller");
    options.Required("--address", plan.Address, "This copy's address, such as 127.0.0.2");
    options.Optional("--entry", plan.Entry, "What the controller flies");
    options.Optional("--aircraft", plan.Aircraft, "The controller's aircraft");
    options.Optional("--fuel", plan.Fuel, "The controller's fuel setting, 0 to 1");
    options.Optional("--weather-time", plan.WeatherTime, "The controller's stored time of day, 0 to 1");
    options.Optional("--weather-wind", plan.WeatherWind, "The controller's stored wind, 0 to 1");
    options.Optional("--loss", plan.Loss, "The share of datagrams that are lost on the way in");
    options.Optional("--seconds", plan.Seconds, "When to give up, in seconds of the game's clock");
    options.Optional("--pace", plan.Pace, "Seconds of the game's clock a second of real time");
    options.Optional("--then", plan.Then, "What the controller does once home: stay or leave");
}

int PairCommand::Run() {
    if (plan.Role != "host" && plan.Role != "controller") throw std::runtime_error("--as is host or controller");
    if (std::isnan(plan.Pace) || plan.Pace <= 0 || plan.Pace > MaxPace)
        throw std::runtime_error(fmt::format("--pace is above 0 and at most {}", MaxPace));
    // The game's own menu scene, once it has one, takes the place of this one.
    Scene::Register("menu", BuildStandInMenu);
    RuntimeOptions options;
    options.Address = plan.Address;
    ThrowawayGame game(options);
    // A player who pairs two devices knows the game already.
    Settings::SetString("TutorialOnStart", "0");
    Link::SimulateLoss(plan.Loss);
    Peer peer(plan);
    game.Enter("menu");

    // At the plan's pace of real time, which the other copy keeps too; the link's own patience is in real time.
    const auto framePeriod =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(FrameSeconds / plan.Pace));
    for (auto frame = Clock::now(); peer.Seconds() < plan.Seconds && !peer.IsDone();) {
        peer.Watch();
        peer.Act();
        game.Tick(FrameSeconds);
        frame += framePeriod;
        std::this_thread::sleep_until(frame);
    }
    // The host waits for as long as it is asked to.
    const bool finished = peer.IsDone() || !peer.IsController();
    if (finished) peer.Say("done");
    else peer.Say("timeout");
    return finished ? 0 : 1;
}

} // namespace torvane

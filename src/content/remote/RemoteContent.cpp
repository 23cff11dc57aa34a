/*
 * Sets up remote control: two pairing views for the menu, a network object, and a scene that turns
 * a device into the controller of a host's flight. That scene lays the control panel on a canvas
 * and adds a set of views named after the host's, whose buttons call methods of the remote view
 * classes. `FillTwin` gives most of those views their look, so they differ mainly in title, colour
 * and list of requests. `RemoteController` is added last and gets the panel.
 */
#include "content/remote/RemoteContent.h"

#include "aircraft/StateManager.h"
#include "cameras/CameraTouch.h"
#include "content/flight/ControlPanels.h"
#include "content/flight/FlightBar.h"
#include "content/ui/MenuKit.h"
#include "controls/InputKeys.h"
#include "controls/InputManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "menus/remote/PairingViews.h"
#include "menus/remote/RemoteFlightViews.h"
#include "navigation/KW_NavigationManager.h"
#include "remote/KNetworkManager.h"
#include "remote/LANBroadcastService.h"
#include "remote/RemoteController.h"

namespace torvane {

namespace {

constexpr float ButtonWidth = 400;

// One button of a twin. The text and icon are only views of strings, so whatever they point at
// must outlive the list; here they are literals.
struct Request {
    std::string_view Key, Icon;
    Kit::Action Action;
};

// `View` must have a `LblText`. It starts blank, for the view to report on the pairing.
template <class View>
void AddPairingView(MenuMaster& menus, std::string_view name, std::string_view titleKey, std::string_view icon) {
    constexpr Vec2 Size{640, 400};
    auto& view = Kit::View<View>(menus, name);
    Kit::Header(view, titleKey);
    SceneObject& card = Kit::Card(*view.Main, {}, Size);
    Kit::Icon(card, icon, {0, 130}, 72, Theme::Amber);
    // Hangs from its top edge at 70 and is 240 high, so it ends at -170, 30 above the bottom of
    // the 400 high card.
    view.LblText = &Kit::Paragraph(card, "", {0, 70}, {Size.x - 4 * Theme::Padding, 240}, Pivots::Top);
}

/// A title over a column of buttons, of which the first is the main one. Returns the buttons.
std::vector<Button*> FillTwin(MenuView& view, std::string_view titleKey, Color titleColor,
                              const std::vector<Request>& requests) {
    constexpr float Pitch = Theme::ControlHeight + 2 * Theme::Gap, TitleRoom = 72;
    // The height follows the number of requests: three give 72 plus three pitches, and none leaves
    // just the room for the title.
    const float height = TitleRoom + Pitch * static_cast<float>(requests.size());
    Kit::Veil(*view.Main, 0.92f);
    SceneObject& card = Kit::Card(*view.Main, {}, Vec2(ButtonWidth, height) + 2 * Theme::Padding);
    Kit::Title(card, titleKey, {0, (height - TitleRoom) / 2}, ButtonWidth).Tint = titleColor;

    std::vector<Button*> buttons;
    for (const auto& [key, icon, action] : requests) {
        // `buttons.size()` is still the index of the button being made, and the half puts it in
        // the middle of its slot: the first lies half a pitch below the title's room.
        const Vec2 at{0, height / 2 - TitleRoom - Pitch * (static_cast<float>(buttons.size()) + 0.5f)};
        buttons.push_back(&Kit::TextButton(card, key, at, ButtonWidth, action,
                                           buttons.empty() ? Kit::Tone::Primary : Kit::Tone::Secondary, icon));
    }
    // Without buttons, as in the loading view, the view keeps the focus it had.
    if (!buttons.empty()) view.FirstControlFocus = &buttons.front()->Object();
    return buttons;
}

// Offers calibration only where the keyboard is not the input.
void AddPauseTwin(MenuMaster& menus) {
    auto& view = Kit::View<MenuViewPauseRemote>(menus, "Pause");
    std::vector<Request> requests{{"flight_resume", "play", Calls(view, &MenuViewPauseRemote::Resume)},
                                  {"flight_restart", "restart", Calls(view, &MenuViewPauseRemote::Restart)},
                                  {"flight_exit", "leave", Calls(view, &MenuViewPauseRemote::Exit)}};
    // Goes at the end of the list, because the restart button is picked out below by its index.
    if (!Master::InputKeyboard)
        requests.push_back({"flight_calibrate", "calibrate", Calls(view, &MenuViewPauseRemote::Calibrate)});
    // Index 1 is "flight_restart", so keep it second in the list above. The returned list is
    // dropped here, while the buttons live on in the card.
    view.GoRestart = FillTwin(view, "remote_paused", Theme::Ink, requests)[1];
}

// `View` must offer `Restart`, `Replay` and `Home`; the end view and both win views are made this
// way.
template <class View>
void AddResultTwin(MenuMaster& menus, std::string_view name, std::string_view titleKey, Color titleColor) {
    auto& view = Kit::View<View>(menus, name);
    FillTwin(view, titleKey, titleColor,
             {{"flight_restart", "restart", Calls(view, &View::Restart)},
              {"flight_replay", "replay", Calls(view, &View::Replay)},
              {"flight_home", "home", Calls(view, &View::Home)}});
}

void AddReplayTwin(MenuMaster& menus) {
    auto& view = Kit::View<MenuViewReplayRemote>(menus, "Replay");
    FillTwin(view, "flight_replay", Theme::Ink,
             {{"remote_play_pause", "play", Calls(view, &MenuViewReplayRemote::PlayPause)},
              {"remote_next_camera", "camera", Calls(view, &MenuViewReplayRemote::View)},
              {"flight_restart", "restart", Calls(view, &MenuViewReplayRemote::RestartReplay)},
              {"remote_back", "back", Calls(view, &MenuViewReplayRemote::Back)}});
}

/// The views bear the names of the host's, which is how they are found.
void AddTwins(SceneObject& canvas) {
    MenuMaster& menus = Kit::Switcher(canvas, "LoadingTerrain");
    menus.StartViewImmediate = true;
    // An empty list: this view shows its title and asks nothing of the player.
    FillTwin(Kit::View<MenuViewLoadingRemote>(menus, "LoadingTerrain"), "remote_waiting", Theme::Muted, {});
    auto& start = Kit::View<MenuViewStartRemote>(menus, "Start");
    FillTwin(start, "remote_ready", Theme::Ink,
             {{"flight_start", "play", Calls(start, &MenuViewStartRemote::StartLevel)}});
    AddControllerInGameView(menus);
    AddPauseTwin(menus);
    AddResultTwin<MenuViewEndRemote>(menus, "End", "mission_result_failure", Theme::Red);
    // One class under two names, so that either kind of win finds a view.
    for (const char* name : {"Win", "WinA"})
        AddResultTwin<MenuViewWinRemote>(menus, name, "mission_result_success", Theme::Green);
    AddReplayTwin(menus);
}

// The controller flies nothing itself: it builds input, a mirrored navigation manager and the
// canvas, with no world to look at.
void BuildControllerScene(SceneObject& scene) {
    InputKeys::Load();
    scene.AddChild("StateManager").Add<StateManager>();
    scene.AddChild("InputManager").Add<InputManager>();
    // It only holds what the host sends.
    scene.AddChild("NavigationManager").Add<KW_NavigationManager>().IsMirror = true;
    SceneObject& backdrop = scene.AddChild("Backdrop");
    backdrop.Add<CameraRemoteTouch>();
    auto& camera = backdrop.Add<Camera>();
    // With no layers the camera draws no objects, and only its plain background lies behind the
    // canvas.
    camera.Layers = 0;
    camera.Background = Theme::Night;

    SceneObject& canvas = Kit::Screen(scene);
    SceneObject& panel = BuildControllerPanel(canvas);
    AddTwins(canvas);
    // Comes after the panel it points to and after the twins.
    scene.AddChild("RemoteController").Add<RemoteController>().Controls = &panel;
}

} // namespace

void RegisterRemoteContent() {
    // Both services share one object, which is built whenever the template is used, not here.
    Scene::RegisterTemplate("Menu/Manager", [](SceneObject& root) {
        root.Add<LANBroadcastService>();
        root.Add<KNetworkManager>();
    });
    Scene::Register("remote", BuildControllerScene);
}

void AddPairingViews(MenuMaster& menus) {
    AddPairingView<MenuViewServer>(menus, "Server", "remote_host_title", "monitor");
    AddPairingView<MenuViewRemote>(menus, "Remote", "remote_controller_title", "link");
}

} // namespace torvane

/*
 * Builds the start, intro and menu scenes from shared parts and registers each under the name by
 * which it is loaded. Each builder takes the same path: first the world behind the menu with its
 * camera, then a canvas, then the cards or views on that canvas. The part builders return what a
 * caller still has to wire up, such as the camera that the aircraft views of the menu scene need.
 * Pointers are handed over while building, so an object has to exist before whatever refers to it.
 */
#include "content/environment/Environment.h"
#include "content/map/MapContent.h"
#include "content/menu/MenuParts.h"
#include "content/menu/MenuScenes.h"
#include "content/remote/RemoteContent.h"
#include "content/scenery/Carriers.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Focus.h"
#include "engine/ui/ScrollView.h"
#include "game/Master.h"
#include "game/scene/Layers.h"
#include "menus/framework/MenuMaster.h"
#include "menus/home/AircraftHome.h"
#include "menus/home/MenuCameraDrift.h"
#include "menus/home/MenuMasterMenu.h"
#include "menus/home/MenuSkyFollowsWeather.h"
#include "menus/selection/Carousel.h"
#include "menus/start/InAppBrowser.h"
#include "menus/start/MenuViewIntro.h"
#include "menus/start/RemoteConfig.h"
#include "world/sky/Sky.h"

namespace torvane {

namespace MenuParts {

using namespace Theme;

namespace {

/// Wakes the deck's stand again each time the choice changes, so that it follows the aircraft list as it is browsed.
class StandFollowsChoice : public Behaviour {
public:
    Handle<AircraftHome> Stand;

    void OnFrame(float /*dt*/) override {
        // `chosen` starts as the aircraft of the moment, so the first frame wakes nothing. A stand
        // that is gone is passed over.
        if (!Stand || Master::Aircraft == chosen) return;
        // Noted before the toggle, so one change of choice gives one restart, not one on each
        // later frame.
        chosen = Master::Aircraft;
        Stand->SetEnabled(false);
        Stand->SetEnabled(true);
    }

private:
    std::string chosen = Master::Aircraft;
};

} // namespace

// Returns the camera with its `MenuCameraDrift` already on it, for callers that want to add to its
// settings.
SceneObject& Backdrop(SceneObject& scene, Vec3 target, float radius, float height) {
    Sky& sky = BuildBackdrop(scene, 16.5f, 0.3f);
    scene.AddChild("SkyFollowsWeather").Add<MenuSkyFollowsWeather>().sky = &sky;
    SceneObject& camera = scene.AddChild("MainCamera");
    camera.Tag = "MainCamera";
    camera.Add<Camera>();
    auto& drift = camera.Add<MenuCameraDrift>();
    drift.Target = target;
    drift.Radius = radius;
    drift.Height = height;
    return camera;
}

// Sets the ship, the stand and the camera around one spot. The camera comes last because its drift
// takes the model's container as its subject.
SceneObject& ShowcaseOnDeck(SceneObject& scene) {
    constexpr Vec3 Spot{-7, 20, 30};
    BuildCarrierModel(scene, "Carrier");
    SceneObject& stand = scene.AddChild("Showcase", Spot);
    // Apart from the ship, so that home's sun can throw its shadow alone; the models take the layer of the stand.
    stand.Layer = Layers::Aircraft;
    auto& home = stand.Add<AircraftHome>();
    home.Container = &stand.AddChild("Model");
    // Parked on the deck, and the camera goes round it.
    home.Rotate = false;
    stand.Add<StandFollowsChoice>().Stand = &home;
    // Aims 2 m above the stand, at (-7, 22, 30), from a radius of 34, where the start and intro
    // scenes use 600.
    SceneObject& camera = Backdrop(scene, Spot + Vec3(0, 2, 0), 34, 4.5f);
    // `Backdrop` has just added the drift, so the result of `Get` is used without a test.
    camera.Get<MenuCameraDrift>()->Subject = home.Container;
    Hangar(scene, *camera.Get<Camera>(), HangarSpot);
    return camera;
}

SceneObject& Logo(SceneObject& parent, Vec2 at, float scale) {
    SceneObject& logo = Kit::Group(parent, "Logo", at);
    logo.SetLocalScale(Vec3(scale));
    Kit::Icon(logo, "emblem", {0, 70}, 96, Amber);
    // The key stays empty because the name is written straight into `Text`; the tagline below goes
    // by its key instead.
    Label& name = Kit::Title(logo, "", {0, -8}, 600);
    name.Text = "TORVANE";
    name.FontSize = 72;
    name.Tracking = 0.3f;
    name.Shadow = Night.WithAlpha(0.5f);
    Label& tagline = Kit::Caption(logo, "start_tagline", {0, -60}, 600);
    tagline.Tint = Muted;
    return logo;
}

// A popup layer with the card inside it. The `WebView` sits on the layer, not on the card, and
// gets pointers to the controls it drives.
WebView& Browser(SceneObject& canvas) {
    constexpr Vec2 Size{880, 620};
    SceneObject& layer = Kit::Layer(canvas, "Browser", Kit::Depths::Popup);
    Kit::Veil(layer);
    layer.Add<FocusTrap>();
    SceneObject& card = Kit::Card(layer, {}, Size);
    auto& view = layer.Add<WebView>();
    // Positions count from the middle of the card, so these are the centre of a control one
    // padding in from the top left corner. `-left` is then the matching place on the right, where
    // the close button goes.
    const float top = Size.y / 2 - Padding - ControlHeight / 2, left = -Size.x / 2 + Padding + ControlHeight / 2;
    view.m_webBackButton = &Kit::IconButton(card, "back", {left, top}, {});
    view.m_webForwardButton = &Kit::IconButton(card, "next", {left + ControlHeight + Gap, top}, {});
    view.m_webReloadButton = &Kit::IconButton(card, "restart", {left + 2 * (ControlHeight + Gap), top}, {});
    view.m_closeButton = &Kit::IconButton(card, "close", {-left, top}, {});
    // Starts one and a half gaps after the third button, whose centre is at `left + 2 *
    // (ControlHeight + Gap)`.
    view.m_titleUrl = &Kit::Line(card, "", {left + 2.5f * (ControlHeight + Gap) + Gap, top},
                                 Size.x - 5.5f * ControlHeight, Pivots::Left);
    view.m_titleUrl->Tint = Muted;
    auto& spinner = Kit::Icon(card, "spinner", {0, 0}, 44, Amber).Object().Add<LoadingAnimation>();
    view.m_loadingAnimation = &spinner;

    // The height gives up one row of controls and three paddings: above the row, between row and
    // page, and below the page. Moving the scroller down by half of a row and a padding then
    // leaves exactly one padding beneath it.
    const Vec2 pageSize = Size - Vec2(2 * Padding, 3 * Padding + ControlHeight);
    ScrollView& scroller = Kit::Scroller(card, {0, -(ControlHeight + Padding) / 2}, pageSize);
    view.m_scroller = &scroller;
    view.m_pageText = &Kit::Paragraph(*scroller.Content, "", {-pageSize.x / 2, 0}, {pageSize.x, 0});
    view.m_pageText->FontSize = BodySize;
    // Hidden only once all is wired; whoever opens the browser has to activate the layer.
    layer.SetActive(false);
    return view;
}

} // namespace MenuParts

namespace {

using namespace Theme;

// Builds the consent card and stores its parts in `config`. Title, text and button captions are
// left blank here, so they have to be filled in before the card is of use.
void BuildConsent(SceneObject& canvas, RemoteConfig& config) {
    constexpr Vec2 Size{760, 560};
    SceneObject& card = Kit::Card(canvas, {0, -20}, Size);
    config.goPrivacyText = &card;
    config.titleLabel = &Kit::Heading(card, "", {0, Size.y / 2 - Padding - 20}, Size.x - 2 * Padding);
    // The 40 is the title's row, centred 20 below the padding. What remains after it and the
    // buttons goes to the text, which ends two gaps above the buttons.
    const Vec2 textSize{Size.x - 2 * Padding, Size.y - 3 * Padding - 40 - ControlHeight - 2 * Gap};
    ScrollView& scroller = Kit::Scroller(card, {0, Size.y / 2 - 2 * Padding - 40 - textSize.y / 2}, textSize);
    Label& text = Kit::Paragraph(*scroller.Content, "", {-textSize.x / 2, 0}, {textSize.x, 0});
    text.Object().Name = "PrivacyText";

    // Two equal buttons share the inner width with one gap between them, so their centres lie
    // `(width + Gap) / 2` either side of the middle.
    const float buttonsY = -Size.y / 2 + Padding + ControlHeight / 2, width = (Size.x - 2 * Padding - Gap) / 2;
    Button& link = Kit::Secondary(card, "", {-(width + Gap) / 2, buttonsY}, width,
                                  Calls(config, &RemoteConfig::GoToPrivacyLink), "link");
    Button& accept = Kit::Primary(card, "", {(width + Gap) / 2, buttonsY}, width,
                                  Calls(config, &RemoteConfig::AcceptPrivacy), "check");
    // Each on an object of its own, so that the consent page can show them apart from the text.
    link.Object().Name = "privacy_link";
    accept.Object().Name = "privacy_accept";
    config.goLinkButton = &link.Object();
    config.goAcceptButton = &accept.Object();
    config.linkLabel = &Kit::LabelOf(link);
    config.acceptLabel = &Kit::LabelOf(accept);
}

void BuildStartScene(SceneObject& scene) {
    MenuParts::Backdrop(scene, {0, 30, 0}, 600, 40);
    SceneObject& canvas = Kit::Screen(scene);
    // Made ahead of the logo and the consent card, since both are stored in it.
    auto& config = canvas.AddChild("RemoteConfig").Add<RemoteConfig>();
    config.ConfigUrlPrefix = Device::Server();
    config.goLogo = &MenuParts::Logo(canvas, {0, 40});
    BuildConsent(canvas, config);
    MenuParts::Browser(canvas);
    Kit::Spinner(canvas);
    Kit::Console(canvas);
}

void BuildIntroScene(SceneObject& scene) {
    MenuParts::Backdrop(scene, {0, 30, 0}, 600, 40);
    SceneObject& canvas = Kit::Screen(scene);
    MenuMaster& menus = Kit::Switcher(canvas, "Intro");
    menus.StartViewImmediate = true;
    auto& intro = Kit::View<MenuViewIntro>(menus, "Intro");
    // The jingle plays on even while the game is paused.
    intro.Object().Add<AudioSource>("Audio/Music/Jingle").IgnoresPause = true;
    MenuParts::Logo(*intro.Main, {0, 40});
    Kit::Popup(canvas);
}

} // namespace

// Only stores the builders under their names; a scene is put together when its builder is called.
void RegisterMenuScenes() {
    MenuParts::RegisterListRows();
    Scene::Register("start", BuildStartScene);
    Scene::Register("intro", BuildIntroScene);
    Scene::Register("menu", [](SceneObject& scene) {
        // The deck comes before the views because `AddAircraftViews` takes the camera that it
        // returns.
        SceneObject& camera = MenuParts::ShowcaseOnDeck(scene);
        SceneObject& canvas = Kit::Screen(scene);
        auto& menus = Kit::Switcher<MenuMasterMenu>(canvas, "Home");
        MenuParts::AddHomeViews(menus);
        MenuParts::AddSelectionViews(menus);
        MenuParts::AddSettingViews(menus);
        MenuParts::AddAircraftViews(menus, scene, camera);
        MenuParts::AddCareerViews(menus, canvas);
        // The views that other parts of the game bring, each through one call here.
        AddPairingViews(menus);
        AddMapViews(menus);
        Kit::InfoBar(canvas);
        Kit::Popup(canvas);
        Kit::Spinner(canvas);
    });
}

} // namespace torvane

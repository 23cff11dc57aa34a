/*
 * Switches the scene's views by name, keeps the path that led to the current one, and answers
 * events of the flight. A request is first mirrored to the controller, then Enter finds the view
 * and updates the path, and last the view is faded in or switched to at once. Events reach it
 * through subscriptions made on creation, and the back key goes to the active view. Scene loads
 * pass through PlaySceneLevel.
 */
#include "menus/framework/MenuMaster.h"

#include "aircraft/Aircraft.h"
#include "cameras/ReplayCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Localization.h"
#include "game/Master.h"
#include "levels/Level.h"
#include "levels/PlayBox.h"
#include "levels/lessons/Level_Tutorial.h"
#include "menus/flight/MenuViewInGame.h"
#include "menus/flight/MenuViewReplay.h"
#include "menus/framework/MenuUtils.h"
#include "remote/KNetworkManager.h"
#include "remote/NetworkMain.h"
#include "world/IUpdateProgress.h"
#include "world/KW_WorldManager.h"

namespace torvane {

namespace {

/// A host has its controller follow the screens of a flight.
void Mirror(const Protocol::Call<std::string>& call, std::string_view viewName) {
    // The controller gets the last piece of the path only: "Home/Settings" is sent as "Settings".
    // Nothing is sent from the menu scene.
    if (Scene::Name() != "menu") NetworkMain::Mirror(call, std::string(Text::Split(viewName, '/').back()));
}

} // namespace

void MenuMaster::OnCreate() {
    instance = this;
    FollowTheFlight();
    Localization::SetLanguage(Master::CurrentLanguage);
    if (!Scene::Find("MenuMusic")) Scene::Instantiate("Menu/MenuMusic");
}

void MenuMaster::FollowTheFlight() {
    Level::ViewWanted.Subscribe(*this, [this](std::string_view view) { LoadViewImmediate(view); });
    Level::NextSceneChosen.Subscribe(*this, [](std::string_view scene) { PlaySceneLevel(scene); });
    Aircraft::AutoPilotStalled.Subscribe(*this, [this] {
        // Any other active view fails the cast, and the event is then ignored.
        if (auto* view = dynamic_cast<MenuViewInGame*>(ActiveMenuView.Get())) view->Map();
    });
    ReplayCamera::TookOver.Subscribe(*this, [this](std::string_view name) {
        if (auto* screen = dynamic_cast<MenuViewReplay*>(ActiveMenuView.Get())) screen->ShowCameraName(name);
    });
    Level_Tutorial::ViewButtonWanted.Subscribe(*this, [](Handle<SingleControlManager>& button) {
        // The in-game view may be inactive while another one shows, so inactive objects are
        // searched too. The result is used unchecked: a scene with a lesson needs such a view.
        button = Scene::FindOfType<MenuViewInGame>(Search::IncludeInactive)->BtnView;
    });
    KW_WorldManager::TerrainLoadStarted.Subscribe(*this, [this](IUpdateProgress*& progress) {
        LoadViewImmediate("LoadingTerrain");
        // The caller reads its progress sink from this reference. It is null when the active view
        // does not report progress.
        progress = dynamic_cast<IUpdateProgress*>(ActiveMenuView.Get());
    });
}

void MenuMaster::OnStart() {
    if (StartView.empty()) return;
    if (StartViewImmediate) LoadViewImmediate(StartView);
    else LoadView(StartView);
}

void MenuMaster::OnFrame(float /*dt*/) {
    if (ActiveMenuView && Focus::BackPressed() && !Focus::IsTrapped()) ActiveMenuView->Back();
    WarmUpForChoice();
}

void MenuMaster::WarmUpForChoice() {
    // An entry whose scene is drawn only as it starts has nothing drawn ahead.
    if (!Master::SelectedPlayBox) return;
    const std::string& scene = Master::SelectedPlayBox->OwnScene();
    // This runs on every frame, so the remembered name keeps a scene from being prepared again
    // until the choice changes.
    if (scene.empty() || scene == warmedScene) return;
    Graphics::BeginWarmUp(scene);
    Scene::Prepare(scene);
    warmedScene = scene;
}

void MenuMaster::LoadView(std::string_view viewName) {
    Mirror(Protocol::RpcLoadView, viewName);
    if (MenuView* view = Enter(viewName)) FadeTo(*view);
}

void MenuMaster::LoadViewImmediate(std::string_view viewName) {
    Mirror(Protocol::RpcLoadViewImmediate, viewName);
    if (MenuView* view = Enter(viewName)) SwitchTo(*view);
}

MenuView* MenuMaster::Enter(std::string_view viewName) {
    MenuView* view = GetView(Text::Split(viewName, '/').back());
    if (!view) {
        Log::Warning("Unknown menu view: {}", viewName);
        return nullptr;
    }
    // From "Home/Missions", the name "Start" gives "Home/Missions/Start", while "Home" is already
    // on the path and restarts it as "Home". Back depends on both resets: a parent such as "A/B"
    // has a slash and replaces the path, and a parent of one piece is found on it.
    const bool replacesPath = path.empty() || Text::Contains(viewName, "/") || IsInPath(viewName);
    path = (replacesPath ? "" : path + '/') + std::string(viewName);
    Log::Info("Menu view {}", path);
    return view;
}

std::string MenuMaster::ParentPath() const {
    const std::size_t slash = path.rfind('/');
    // A path of one piece has no parent, so going back from it leads to the start view.
    return slash == std::string::npos ? StartView : path.substr(0, slash);
}

bool MenuMaster::IsInPath(std::string_view value) const {
    // Whole pieces are compared, so "Home" does not match a piece named "HomeSettings".
    return std::ranges::count(Text::Split(path, '/'), value) > 0;
}

void MenuMaster::PlaySceneLevel(std::string_view scene) {
    MenuUtils::StartActivityIndicator();
    Log::Info("[MENU MASTER]Play scene {}", scene);
    // A controller leaves the flying to its host, except for a lesson, which it leaves the host for.
    if (NetworkMain::IsClient && Master::SelectedPlayBox->playBoxType == PlayBox::PlayBoxType::Tutorials)
        KNetworkManager::instance->KStopClient();
    // IsClient is read again here, after the stop above, so its value at this point picks the
    // scene and not the one tested before.
    Scene::Load(NetworkMain::IsClient ? "remote" : scene);
}

} // namespace torvane

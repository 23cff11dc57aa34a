#include "menus/framework/MenuMaster.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Localization.h"
#include "game/Master.h"
#include "menus/framework/MenuUtils.h"

namespace torvane {

void MenuMaster::OnCreate() {
    instance = this;
    Localization::SetLanguage(Master::CurrentLanguage);
    if (!Scene::Find("MenuMusic")) Scene::Instantiate("Menu/MenuMusic");
}

void MenuMaster::OnStart() {
    if (StartView.empty()) return;
    if (StartViewImmediate) LoadViewImmediate(StartView);
    else LoadView(StartView);
}

void MenuMaster::OnFrame(float) {
    if (ActiveMenuView && Focus::BackPressed() && !Focus::IsTrapped()) ActiveMenuView->Back();
}

void MenuMaster::LoadView(std::string_view viewName) {
    if (MenuView* view = Enter(viewName)) FadeTo(*view);
}

void MenuMaster::LoadViewImmediate(std::string_view viewName) {
    if (MenuView* view = Enter(viewName)) SwitchTo(*view);
}

MenuView* MenuMaster::Enter(std::string_view viewName) {
    MenuView* view = GetView(Text::Split(viewName, '/').back());
    if (!view) {
        Log::Warning("Unknown menu view: {}", viewName);
        return nullptr;
    }
    const bool replacesPath = path.empty() || Text::Contains(viewName, "/") || IsInPath(viewName);
    path = (replacesPath ? "" : path + '/') + std::string(viewName);
    return view;
}

std::string MenuMaster::ParentPath() const {
    const std::size_t slash = path.rfind('/');
    return slash == path.npos ? StartView : path.substr(0, slash);
}

bool MenuMaster::IsInPath(std::string_view value) const {
    return std::ranges::count(Text::Split(path, '/'), value) > 0;
}

void MenuMaster::PlaySceneLevel(std::string_view scene) {
    MenuUtils::StartActivityIndicator();
    Log::Info("[MENU MASTER]Play scene {}", scene);
    Scene::Load(scene);
}

} // namespace torvane

/*
 * Switches between views by name, either with a fade or at once, and loads scenes on request. Both
 * ways look the view up through GetOtherView, which filters out the active one.
 */
#include "menus/framework/MenuPrivacy.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "menus/framework/MenuUtils.h"

namespace torvane {

void MenuPrivacy::OnStart() {
    if (!StartView.empty()) LoadView(StartView);
}

MenuView* MenuPrivacy::GetOtherView(std::string_view name) const {
    MenuView* view = GetView(name);
    // Null stands for the active view as well as for an unknown name, so LoadView does nothing in
    // either case.
    return view != ActiveMenuView ? view : nullptr;
}

void MenuPrivacy::LoadView(std::string_view viewName) {
    if (MenuView* view = GetOtherView(viewName)) FadeTo(*view);
}

void MenuPrivacy::LoadViewImmediate(std::string_view viewName) {
    Log::Info("LoadViewImmediate:{}  currentView:{}", viewName,
              ActiveMenuView ? ActiveMenuView->Object().Name : "null");
    if (MenuView* view = GetOtherView(viewName)) return SwitchTo(*view);

    CloseAllBut(nullptr);
    Log::Info("{}", Object().Name);
    for (const MenuView* view : Views) Log::Info("{}", view->Object().Name);
    Log::Error("Menu non trovato:{}", viewName);
}

void MenuPrivacy::CrossFadeMiddle() {
    // A fade with no view waiting ends with everything closed. The active view is cleared too, or
    // GetOtherView would refuse to open that same view later.
    if (MenuViewToLoad) return ViewSwitcher::CrossFadeMiddle();
    CloseAllBut(nullptr);
    ActiveMenuView = nullptr;
}

void MenuPrivacy::PlaySceneLevel(std::string_view scene) {
    Log::Info("Play scene {}", scene);
    MenuUtils::StartActivityIndicator();
    Scene::Load(scene);
}

} // namespace torvane

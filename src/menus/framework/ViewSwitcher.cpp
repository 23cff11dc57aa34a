#include "menus/framework/ViewSwitcher.h"

#include "engine/core/Log.h"
#include "engine/ui/Tween.h"
#include "menus/framework/MenuCrossFade.h"

namespace torvane {

ViewSwitcher::ViewSwitcher() {
    Listen("CrossFadeMiddle", [this] { CrossFadeMiddle(); });
    Listen("CrossFadeEnd", [this] { CrossFadeEnd(); });
}

MenuView* ViewSwitcher::GetView(std::string_view name) const {
    for (MenuView* view : Views)
        if (view && view->Object().Name == name) return view;
    return nullptr;
}

void ViewSwitcher::FadeTo(MenuView& view) {
    BeginSwitch(view);
    CrossFade->CrossFade();
}

void ViewSwitcher::SwitchTo(MenuView& view) {
    BeginSwitch(view);
    CrossFadeMiddle();
}

void ViewSwitcher::BeginSwitch(MenuView& view) {
    MenuViewToLoad = &view;
    for (MenuView* other : OpenViewsBut(&view)) other->PreCloseView();
}

void ViewSwitcher::CrossFadeMiddle() {
    // Taken first, so that the view may ask for another switch as it opens.
    const Handle<MenuView> view = std::exchange(MenuViewToLoad, nullptr);
    if (!view) return;
    CloseAllBut(view);
    ActiveMenuView = view;
    view->InitView();
    // A view without a control of its own leaves the keys to the flight as soon as it opens.
    if (ActiveMenuView == view && !view->FirstControlFocus) Log::Info("Menu view {} takes keys", view->Object().Name);
}

void ViewSwitcher::CrossFadeEnd() {
    if (ActiveMenuView) ActiveMenuView->Object().Send("CrossFadeEnd");
}

void ViewSwitcher::CloseAllBut(const MenuView* kept) {
    for (MenuView* view : OpenViewsBut(kept)) {
        for (Tween* tween : view->Object().GetAllInChildren<Tween>(Search::IncludeInactive)) tween->ResetToBeginning();
        view->CloseView();
    }
}

std::vector<MenuView*> ViewSwitcher::OpenViewsBut(const MenuView* kept) const {
    std::vector<MenuView*> open;
    for (MenuView* view : Views)
        if (view && view != kept && view->Object().ActiveSelf()) open.push_back(view);
    return open;
}

} // namespace torvane

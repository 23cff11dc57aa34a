#pragma once

#include "menus/framework/MenuView.h"

namespace torvane {

class MenuCrossFade;

/// Shows one of its views at a time: what `MenuMaster` and `MenuPrivacy` have in common.
class ViewSwitcher : public Behaviour {
public:
    ViewSwitcher();

    std::string StartView;
    std::vector<Handle<MenuView>> Views;
    Handle<MenuCrossFade> CrossFade;
    Handle<MenuView> ActiveMenuView;
    /// Waiting for the middle of the fade.
    Handle<MenuView> MenuViewToLoad;

    /// Null for an unknown name.
    MenuView* GetView(std::string_view name) const;

    virtual void CrossFadeMiddle();
    void CrossFadeEnd();

protected:
    void FadeTo(MenuView& view);
    void SwitchTo(MenuView& view);
    void CloseAllBut(const MenuView* kept);

private:
    void BeginSwitch(MenuView& view);
    std::vector<MenuView*> OpenViewsBut(const MenuView* kept) const;
};

} // namespace torvane

#pragma once

#include "menus/framework/ViewSwitcher.h"

namespace torvane {

/// The switcher of the first scene, which has no path, back key or music. It never opens the view that it shows again.
class MenuPrivacy : public ViewSwitcher {
public:
    static inline Handle<MenuPrivacy> instance;

    void LoadView(std::string_view viewName);
    /// An unknown name closes every view.
    void LoadViewImmediate(std::string_view viewName);
    static void PlaySceneLevel(std::string_view scene);

    void CrossFadeMiddle() override;
    void OnCreate() override { instance = this; }
    void OnStart() override;

private:
    MenuView* GetOtherView(std::string_view name) const;
};

} // namespace torvane

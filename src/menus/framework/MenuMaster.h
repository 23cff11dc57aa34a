#pragma once

#include "menus/framework/ViewSwitcher.h"

namespace torvane {

/// The scene's screen switcher. It keeps the path by which the shown view was reached, for the back key to retrace.
class MenuMaster : public ViewSwitcher {
public:
    static inline Handle<MenuMaster> instance;

    bool StartViewImmediate = false;

    /// A plain name extends the path, or restarts it if it is on it already; "Home/Settings" replaces it. An unknown
    /// name is logged and changes nothing.
    void LoadView(std::string_view viewName);
    void LoadViewImmediate(std::string_view viewName);
    void Back() { LoadView(ParentPath()); }
    void BackImmediate() { LoadViewImmediate(ParentPath()); }

    const std::string& Path() const { return path; }
    bool IsInPath(std::string_view value) const;

    static void PlaySceneLevel(std::string_view scene);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float dt) override;

private:
    /// Answers the flight's events: the views and the scene that it asks for, the terrain's loading view, the map when
    /// the autopilot lets go, the replay's camera names, and the view button that a lesson teaches.
    void FollowTheFlight();
    /// Finds the view and records it in the path.
    MenuView* Enter(std::string_view viewName);
    std::string ParentPath() const;
    /// Has the surfaces of the chosen flight's scene drawn ahead while the menus and its briefing show, and those of
    /// the next chosen in its place.
    void WarmUpForChoice();

    std::string path;
    std::string warmedScene;
};

} // namespace torvane

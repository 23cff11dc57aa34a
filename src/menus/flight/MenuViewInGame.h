#pragma once

#include "menus/framework/MenuView.h"

#include <optional>

namespace torvane {

class GUI_UpdateEvery;
class SingleControlManager;
class Widget;

/// The bar of buttons over a running flight, and the keys for the view, the pause and fast time.
class MenuViewInGame : public MenuView {
public:
    Handle<SingleControlManager> BtnView;
    Handle<SceneObject> normalButtons, mapButtons;
    Handle<SceneObject> moreCtls; ///< The clock and the weather, which a free flight may change.
    Handle<GUI_UpdateEvery> ClockLabel, WeatherIcon;
    std::vector<Handle<Widget>> FastTimeMarks;
    /// Active in map mode. Optional.
    Handle<SceneObject> mapInGame;

    void InitView() override;
    /// Pauses.
    void Back() override;
    void OnFrame(float dt) override;

    void Pause();
    /// Opens the map screen; in the flight simulator, enters or leaves map mode, in which the autopilot flies.
    void Map();
    /// A tap goes to the next view, and a long press to the outside view.
    void OnViewPress(bool pressed);
    void AccelTime();
    /// Winds the clock on for as long as it is held.
    void OnAddTime(bool pressed);
    void AddTime() const;
    void ChangeWeather() const;
    /// Calls a tanker.
    void Refuel();

private:
    void SetMapMode(bool on) const;
    void WatchHeldButtons();
    void ReadKeys();

    std::optional<float> pressTime, pressTimeAddTime; ///< Real time.
    /// The pause key went down in flight, and not on the screen before.
    bool pauseKeyDown = false;
};

} // namespace torvane

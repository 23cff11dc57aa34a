#pragma once

#include "menus/framework/MenuView.h"

namespace torvane {

class Label;
class MenuWeatherManager;
class Toggle;
class UILabelWriter;

/// The briefing that opens a flight scene, with time stopped. The player chooses the controls here, and starts.
class MenuViewStart : public MenuView {
public:
    Handle<Label> FullTitleAndNumber;
    Handle<UILabelWriter> briefingText;
    Handle<MenuWeatherManager> menuWeatherManager;
    Handle<SceneObject> Settings; ///< Holds the two switches; hidden where the level chooses.
    Handle<Toggle> SldControls, SldMode;
    Handle<SceneObject> Settings1;    ///< For a device that is held in the hands.
    Handle<Label> LblText1, LblText2; ///< The competition's last scores.

    void OnCreate() override;
    void InitView() override;
    void Back() override {}

    void StartLevel();
    void Home();

private:
    bool started = false;
};

} // namespace torvane

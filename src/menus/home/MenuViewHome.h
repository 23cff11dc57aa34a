#pragma once

#include "menus/framework/MenuView.h"

namespace torvane {

class Label;
class UILabelWriter;

/// The hub: the chosen aircraft, scenario and weather, and the way to every other screen.
class MenuViewHome : public MenuView {
public:
    /// Metres from the camera within which the backdrop's sun throws hard shadows, where the detail level allows them.
    static constexpr float ShadowDistance = 30;

    Handle<UILabelWriter> AircraftTitle, AircraftDescription, ScenarioText, MeteoText;
    Handle<Label> AvailableAircraftsText;

    void InitView() override;
    /// The back key asks whether to leave the game.
    void Back() override { Exit(); }

    void Missions();
    /// Falls back to the F18 first, if the chosen aircraft is not available.
    void Scenarios();
    void Aircrafts();
    void Aircraft();
    void Meteo();
    void Settings();
    void Profile();
    void More();
    void Exit();
    void Competition();

    /// Three lines: the hour, the clouds and the weather of the weather screen's settings.
    static std::string GetMeteoDescription();

private:
    /// The light named "Sun" under the view's content casts hard shadows, or none at a low detail level.
    void ShowShadows() const;
};

/// Offered at the first start, until the player declines it for good.
class MenuViewTutorialStart : public MenuView {
public:
    void Menu();
    void MenuDontShowAgain();
    void Tutorials();
    void Back() override { Menu(); }
};

class MenuViewExit : public MenuView {
public:
    void Exit();
    void Back() override;
};

/// Every lesson and mission at a glance, each opening its briefing over the menu.
class MenuViewCareer : public MenuView {
public:
    void Home();
    void Meteo();
    void Back() override { Home(); }
};

/// The landing contest and the free flights, laid out as the career is.
class MenuViewCompetitions : public MenuView {};

} // namespace torvane

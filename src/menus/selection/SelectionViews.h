#pragma once

#include "engine/scene/Routine.h"
#include "menus/framework/MenuView.h"

#include <memory>

namespace torvane {

class Button;
class PlayBox;
class SlideAircraft;
class SlideScenario;
class StartPanelManager;
class UILabelWriter;
class Widget;
struct AircraftItem;

/// The entries of the chosen scenario, and the way into a flight.
class MenuViewMissions : public MenuView {
public:
    Handle<SceneObject> BtnPlan;
    /// One picture for each scenario, named by its id.
    std::vector<Handle<SceneObject>> ScenarioImages;
    Handle<UILabelWriter> ScenarioTitle;
    /// Shown when the aircraft cannot fly the entry.
    Handle<UILabelWriter> Refusal;

    void InitView() override;
    void Back() override;
    void Play();
    /// Opens the briefing over the screen, which offers to resume the interrupted flight.
    void Continue();
    void Plan();

    /// A catapult launch needs an aircraft that can go to sea.
    static bool CanFly(const PlayBox& entry, const AircraftItem& aircraft);
    /// Gets an entry ready for its flight: the route, the real weather and a drawn aircraft. False when the chosen
    /// aircraft cannot fly it.
    static bool Prepare(PlayBox& entry);

private:
    /// Prepares the selected entry, or says why it cannot be flown.
    bool PrepareSelected();
};

/// The last view of the menu: it loads the flight.
class MenuViewLoading : public MenuView {
public:
    void InitView() override;
};

class MenuViewScenarios : public MenuView {
public:
    Handle<SlideScenario> slide;

    void Back() override;
    void Select();
    void Plan();
};

class MenuViewAircrafts : public MenuView {
public:
    Handle<SlideAircraft> slide;

    void Back() override;
    void Select();
    void HangarClick();
};

/// The briefing over the menu, with Start, Continue and Back.
class Loading : public Behaviour {
public:
    static constexpr float FadeSeconds = 0.25f;

    Handle<StartPanelManager> startPanelManager;
    Handle<SceneObject> FirstControlFocus;
    Handle<Widget> LoadingText;
    Handle<Button> backButton, startButton;
    Handle<Button> backAloneButton; ///< Back across the whole row, while nothing can be resumed.

    /// Opens the briefing; asked to `resume` an interrupted flight that can be, its big button resumes it, and the
    /// one beside it starts afresh.
    void StartLoading(bool resume = false);
    /// The big button: a fresh start, or the interrupted flight when the briefing was opened to resume it.
    void Play();
    /// The button beside it, shown while a flight can be resumed: the other of the two.
    void Continue();
    void Back();
    void showMenuUnder(bool show);

private:
    Routine Launch(bool resumed);
    Routine Close();
    void NameButtons() const;

    bool resuming = false;
    void EnableButtons(bool enabled);
    SceneObject* BriefingPanel() const;
};

} // namespace torvane

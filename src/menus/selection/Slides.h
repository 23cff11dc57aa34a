#pragma once

#include "engine/input/Key.h"
#include "menus/selection/Carousel.h"

#include <fmt/format.h>
#include <memory>
#include <optional>

namespace torvane {

class Control;
class MenuWeatherManager;
class PlayBox;

/// One page of the scenario carousel, with up to five tabs of which one is on.
class ScenarioMenu : public Behaviour {
public:
    std::string ScenarioID;
    std::vector<Handle<Control>> tabs;
    std::vector<Handle<SceneObject>> tabsOns;
    int currentTabSelected = -1;

    void selectTab(int tab) { selectTab(tab, false); }
    void selectTab(int tab, bool withoutAnimation);
    void SelectTab1() { selectTab(0); }
    void SelectTab2() { selectTab(1); }
    void SelectTab3() { selectTab(2); }
    void SelectTab4() { selectTab(3); }
    void SelectTab5() { selectTab(4); }

    void OnCreate() override;
};

class SlideScenario : public Carousel {
public:
    std::vector<Handle<ScenarioMenu>> Scenarios;

    void OnPageChanged() override;
    /// Confirms the scenario shown, and goes home.
    void ScenarioClick();
    void ReloadLoadScenario() { JumpToSelection(); }
    /// Keys give the focus to an arrow, `Next` before `Prev`.
    void BoxKeyUp();
    void BackKeyUp(Key key);
    void ArrowKeyDown() {}

protected:
    int SelectionPage() const override;
    void OnTap() override { ScenarioClick(); }
};

class SlideAircraft : public Carousel {
public:
    /// The pages, in their order.
    static constexpr std::string_view PageIds[] = {"F18",  "A6",  "F14",    "F4E", "HAR",     "F35",
                                                   "M29",  "F16", "C2A",    "A7",  "F22",     "SU47",
                                                   "C130", "EF",  "RAFALE", "A10", "TORNADO", "F104"};

    void OnPageChanged() override;
    void AircraftClick();
    void ReloadLoadAircraft() { JumpToSelection(); }

protected:
    int SelectionPage() const override;
    void OnTap() override { AircraftClick(); }
    /// The camera lands on its page at once, and the texts are written without a page change.
    void OnEnabled() override;
};

class SlideMission : public Carousel {
public:
    std::vector<std::shared_ptr<PlayBox>> Missions;
    Handle<UILabelWriter> Hint, MissionRecord;
    Handle<MenuWeatherManager> Forecast;
    /// Shown in place of `Play` for an entry whose interrupted flight can be resumed.
    Handle<SceneObject> Resume, Play;
    /// Called after the entries are gathered again, to build a page for each.
    std::function<void(SlideMission&)> PagesChanged;
    /// How far the text rises into the title's place under an entry without a title, such as the flight along a
    /// route not yet planned; in the card's units.
    float UntitledRise = 0;

    /// The entries of `Master.Scenario`, in the catalogue's order.
    static std::vector<std::shared_ptr<PlayBox>> EntriesOf(std::string_view scenario);
    /// The small line under an entry's page title: its kind; empty rather than the title once more.
    static std::string PageCaption(const PlayBox& entry);
    /// The title over the entry's text; for the flight along the planned route, where that route goes and how far.
    static std::string TextTitle(const PlayBox& entry);
    /// The stored entry that the scenario's carousel opens on.
    static std::string StoredKey(std::string_view scenario) { return fmt::format("mission_{}", scenario); }

    void OnPageChanged() override;
    void ReloadLoadMission() { JumpToSelection(); }
    void BoxKeyUp();
    void BackKeyUp(Key key);
    void ArrowKeyDown() {}

protected:
    int SelectionPage() const override;
    void OnEnabled() override;

private:
    void OfferResume(bool offered);
    void RaiseText(bool untitled);

    std::optional<Vec3> textAt; ///< Where the text stands under a title.
};

} // namespace torvane

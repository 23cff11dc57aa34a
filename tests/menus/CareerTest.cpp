/*
 * Drives the selection menu from Home to the start of a flight and checks what the player sees on
 * the way: boxes, briefing, medals, records, focus and the offer to resume. The fixture opens the
 * menu scene and works it by clicks or simulated buttons, and the tests then read the views,
 * Master and PlayBox to see what came of it. Settings, Master and the flight plan are shared
 * state, so a test writes them before the view that reads them is opened. Game time moves when a
 * test advances it, so each action is followed by enough time for its view or scene to change.
 */
#include "aircraft/Aircraft.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TouchArea.h"
#include "levels/Level.h"
#include "menus/flight/MenuViewPause.h"
#include "menus/flight/StartPanelManager.h"
#include "menus/selection/LevelBoxes.h"
#include "menus/selection/SelectionViews.h"
#include "menus/selection/Slides.h"
#include "menus/widgets/ChallengerResultManager.h"
#include "menus/widgets/UILabelWriter.h"
#include "sortie/Sortie.h"
#include "support/CockpitTest.h"
#include "world/KW_Main.h"

namespace torvane {
namespace {

/// The menu scene, opened past the tutorial offer, worked with the mouse, the keys or a gamepad.
class CareerTest : public CockpitTest {
protected:
    using CockpitTest::CockpitTest;

    // The view's name has to stand in Master before the scene is entered, as the test may ask
    // which view is shown as soon as this returns. Without a name the tests start from Home's
    // buttons.
    void OpenMenu(std::string_view view = "") {
        Settings::SetString("TutorialOnStart", "0");
        Master::ActiveMenu = view;
        game.Enter("menu");
        game.Advance(1);
    }
    void Choose(std::string_view path) {
        Click(path);
        game.Advance(1);
    }
    /// A gamepad's button, as the window hands it on.
    void Press(Key button) {
        // The button is held for a twentieth of a second and then released, so the press and the
        // release fall in different frames. The longer wait lets the view or the focus that it
        // changed settle before the next press.
        InputFeed::SetKey(button, true);
        game.Advance(0.05f);
        InputFeed::SetKey(button, false);
        game.Advance(0.6f);
    }
    // A closed briefing is an inactive object, which a plain search would not be asked to return.
    // Searching the inactive ones too lets a test check that it is closed. The menu scene must be
    // open, because the result is dereferenced unchecked.
    static SceneObject& Overlay() { return *Scene::Find("Briefing", Search::IncludeInactive); }
    static MissionBox& Box(std::string_view id) { return *Scene::Find(id)->Get<MissionBox>(); }
    /// Where a shown button reaches across the briefing, from its left edge to its right.
    static std::pair<float, float> Across(std::string_view button) {
        // The touch area's rectangle is local to the button, so the button's position is added to
        // each end. An area from -100 to 100 on a button at 40 reaches from -60 to 140.
        const SceneObject& object = *Scene::Find(button);
        const Rect area = object.Get<TouchArea>()->LocalRect();
        return {object.Position().x + area.Min.x, object.Position().x + area.Max().x};
    }
};

TEST_F(CareerTest, ABoxOpensItsBriefingOverTheViewWhichBackBringsAgainAndStartFlies) {
    OpenMenu();
    Choose("home_career");
    ASSERT_EQ(ShownView(), "Career");
    // Taken before the box is clicked, so that the same object can be asked later whether it was
    // hidden and brought back.
    SceneObject& career = MenuMaster::instance->ActiveMenuView->Object();
    Choose("0103/Button");
    ASSERT_TRUE(Master::SelectedPlayBox);
    EXPECT_EQ(Master::SelectedPlayBox->ID, "0103");
    EXPECT_TRUE(Overlay().IsActive());
    EXPECT_FALSE(career.IsActive()) << "the briefing stands in for the view under it";
    // With nothing to resume, Back has its row to itself, as wide as Start above it.
    EXPECT_FALSE(Scene::Find("briefing_continue"));
    const auto [left, right] = Across("flight_start");
    EXPECT_NEAR(Across("briefing_back").first, left, 1);
    EXPECT_NEAR(Across("briefing_back").second, right, 1);

    Choose("briefing_back");
    EXPECT_FALSE(Overlay().IsActive());
    EXPECT_TRUE(career.IsActive());
    EXPECT_EQ(ShownView(), "Career");

    Choose("0103/Button");
    // A plain click with half a second after it, because the step leads into another scene and not
    // to another view of the menu.
    Click("flight_start");
    game.Advance(0.5f);
    EXPECT_EQ(Scene::Name(), PlayBox::Find("0103")->sceneName());
    EXPECT_FALSE(PlayBox::Find("0103")->Continue);
}

TEST_F(CareerTest, TheBriefingNamesTheAircraftThatTheFlightIsFlownIn) {
    // A mission that names another type is flown in the player's choice; a lesson in its own.
    for (const auto& [entry, flown] : {std::pair("0201", "A6"), std::pair("0001", "F18")}) {
        // Set anew on each pass, so the choice is the same for both entries whatever the flight
        // before it left behind. The lesson expects F18 although A6 is chosen, which shows that
        // its own type wins.
        Master::Aircraft = "A6";
        OpenMenu("Career");
        Choose(std::string(entry) + "/Button");
        // Read before Start is clicked: the text must already name the type that the level reports
        // after it.
        const Label& briefing = *Overlay().GetInChildren<StartPanelManager>()->briefingText->Object().Get<Label>();
        EXPECT_THAT(briefing.Text, testing::HasSubstr(Master::FindAircraft(flown)->Name)) << entry;
        Click("flight_start");
        game.Advance(0.5f);
        EXPECT_EQ(Level::ActiveLevel->AircraftModel(), flown) << entry;
    }
}

TEST_F(CareerTest, TheBriefingFadesInEachTimeItOpens) {
    OpenMenu("Career");
    const auto& panel = *Overlay().GetInChildren<StartPanelManager>()->Object().Get<Panel>();
    // The second pass shows that the fade begins again. A panel left at full alpha by the first
    // opening would fail the upper bound of 0.6 after a tenth of a second, and 0.6 seconds after
    // the click it must have reached exactly 1.
    for (int opening = 0; opening < 2; ++opening) {
        Click("0103/Button");
        game.Advance(0.1f);
        EXPECT_GT(panel.Alpha, 0) << opening;
        EXPECT_LT(panel.Alpha, 0.6f) << opening;
        game.Advance(0.5f);
        EXPECT_EQ(panel.Alpha, 1) << opening;
        Choose("briefing_back");
    }
}

TEST_F(CareerTest, BackFromTheBriefingOutsideTheMenuOpensTheCareer) {
    Fly("0103");
    // The briefing's component is created by hand inside the flight's scene and its Back called
    // directly, since no menu is there to click in.
    Scene::Create("Overlay").Add<Loading>().Back();
    // The target view and the cleared selection are checked at once, before any time passes. The
    // scene itself has until the end of the wait below to change.
    EXPECT_EQ(Master::ActiveMenu, "Career");
    EXPECT_FALSE(Master::SelectedPlayBox);
    game.Advance(1.5f);
    ASSERT_EQ(Scene::Name(), "menu");
    EXPECT_EQ(ShownView(), "Career");
    Choose("back");
    EXPECT_EQ(ShownView(), "Home") << "the career's Home goes one step up the path";
}

TEST_F(CareerTest, ABoxShowsItsRecordMedalsAndWhetherItIsDone) {
    // Gives a score one unit better than a threshold, whichever direction counts as better for the
    // entry. For a threshold of 60 it gives 59 where compareValue prefers the lower value, and 61
    // otherwise.
    const auto better = [](const PlayBox& entry, float than) {
        return entry.compareValue(than - 1, than) > 0 ? than - 1 : than + 1;
    };
    const PlayBox& gold = *PlayBox::Find("0101");
    // Scores are stored under the level's name, and before the menu opens, so the boxes find them
    // when they are first shown.
    Settings::SetFloat("score_" + gold.levelName, better(gold, gold.gold));
    const PlayBox& lesson = *PlayBox::Find("0002");
    Settings::SetFloat("score_" + lesson.levelName, 30);
    OpenMenu("Career");

    const MissionBox& done = Box("0101");
    EXPECT_EQ(done.LblNumber->Text, "01");
    EXPECT_EQ(done.LblScore->Text, done.playBox->GetRecord());
    // Beating gold must earn the two lesser medals as well. Full alpha means earned, and a blue
    // part other than 1 shows that the tint was not simply reset to white.
    for (const Sprite* medal : {done.SprBronze.Get(), done.SprSilver.Get(), done.SprGold.Get()}) {
        EXPECT_EQ(medal->Tint.a, 1);
        EXPECT_NE(medal->Tint.b, 1) << "a medal keeps its metal";
    }
    const Button& doneButton = *Scene::Find("0101/Button")->Get<Button>();
    const Button& openButton = *Scene::Find("0102/Button")->Get<Button>();
    ASSERT_FALSE(doneButton.Looks.empty());
    // 0102 has no score in this test, so its button gives the untouched tint that the completed
    // one is a multiple of.
    EXPECT_EQ(doneButton.Looks[0].Tints.Normal, openButton.Looks[0].Tints.Normal * MissionBox::Completed);

    const MissionBox& open = Box("0102");
    // A mission's unearned medal is still there, only fainter, while a lesson's medal below is
    // switched off as an object.
    EXPECT_EQ(open.SprGold->Tint.a, MissionBox::Unearned);
    EXPECT_EQ(open.LblScore->Text, "--:--.--") << "a mission's record is a time";
    EXPECT_FALSE(open.SprChecked->ActiveSelf());

    EXPECT_TRUE(Box("0002").SprChecked->ActiveSelf()) << "a lesson with a record is done";
    EXPECT_FALSE(Box("0002").SprGold->Object().ActiveSelf()) << "lessons have no medals";
    EXPECT_FALSE(Box("0003").SprChecked->ActiveSelf());
}

// The medals' thresholds are left unset, and any finished flight earns them: the briefing says so, and says that
// nothing has been flown yet, in place of a row of blank times.
TEST_F(CareerTest, ABriefingWithoutThresholdsOrResultsReadsInWordsNotBlankTimes) {
    // The order is bronze, silver, gold, current record and then the title, so the last element is
    // the title's line. The second half of the test relies on that.
    const auto texts = [] {
        const auto& results = *Overlay().GetInChildren<ChallengerResultManager>();
        std::vector<std::string> shown;
        for (const auto& writer :
             {results.bronzeLabel, results.silverLabel, results.goldLabel, results.currentRecordLabel})
            shown.push_back(writer->Object().Get<Label>()->Text);
        shown.push_back(Overlay().GetInChildren<StartPanelManager>()->ChallengeTitle->Object().Get<Label>()->Text);
        return shown;
    };
    const PlayBox& flown = *PlayBox::Find("0103");
    // The wording depends on an unset threshold. If the catalogue gave this mission one, the test
    // would stop here instead of failing on the texts.
    ASSERT_EQ(PlayBox::Find("0102")->gold, 0);
    Settings::SetFloat("score_" + flown.levelName, 95.5f);
    OpenMenu("Career");
    Choose("0102/Button");
    game.Advance(2);
    EXPECT_EQ(texts(),
              (std::vector<std::string>{"Any finish", "Any finish", "Any finish", "None yet", "Record: None yet"}));

    Choose("briefing_back");
    Choose("0103/Button");
    game.Advance(2);
    // 95.5 seconds are one minute and 35.5 seconds, hence 01:35.500.
    EXPECT_EQ(texts().back(), "Record: 01:35.500");
}

TEST_F(CareerTest, ALandBasedAircraftCannotPressACatapultStart) {
    OpenMenu();
    // Changed while Home is shown and before the contests are opened, so their view must go by the
    // aircraft chosen at that moment.
    Master::Aircraft = "C130";
    Choose("home_contests");
    ASSERT_EQ(ShownView(), "Competitions");
    for (const char* id : {"0126", "0226"}) EXPECT_FALSE(Scene::Find(id)->GetInChildren<Button>()->Enabled()) << id;
    // The contrast: this contest stays open to the same aircraft, so the view has not just
    // disabled everything.
    EXPECT_TRUE(Scene::Find("0125")->GetInChildren<Button>()->Enabled());

    Choose("back");
    // The menu scene is not entered again here, so a button disabled on the first visit has to be
    // enabled when the view is shown once more.
    Master::Aircraft = "F18";
    Choose("home_contests");
    EXPECT_TRUE(Scene::Find("0126")->GetInChildren<Button>()->Enabled()) << "and a carrier aircraft can again";
}

// No gamepad can be attached here, so its buttons come in where the window would hand them on.
TEST_F(CareerTest, AGamepadAloneGoesFromHomeThroughTheCareerToAFlight) {
    OpenMenu();
    // Nothing has been pressed yet: the menu itself must put the focus somewhere, or a gamepad
    // would have nowhere to start.
    EXPECT_EQ(Focus::Selected()->Name, "home_missions");
    Press(Key::PadDown);
    EXPECT_EQ(Focus::Selected()->Name, "home_scenarios");
    Press(Key::PadSouth);
    EXPECT_EQ(ShownView(), "Scenarios");
    Press(Key::PadEast);
    EXPECT_EQ(ShownView(), "Home");

    // Stops at the settings button too, so a career that cannot be reached fails the assertion
    // below instead of looping for ever.
    while (Focus::Selected() && Focus::Selected()->Name != "home_career" && Focus::Selected()->Name != "home_settings")
        Press(Key::PadDown);
    ASSERT_EQ(Focus::Selected()->Name, "home_career");
    Press(Key::PadSouth);
    ASSERT_EQ(ShownView(), "Career");
    Press(Key::PadRight);
    Press(Key::PadDown);
    // Which box the two moves lead to is left open, so the layout may change. The test remembers
    // the focused button and compares its parent's name with the entry that the briefing selected.
    const SceneObject* chosen = Focus::Selected();
    ASSERT_TRUE(chosen);
    Press(Key::PadSouth);
    ASSERT_TRUE(Overlay().IsActive());
    const std::string id = Master::SelectedPlayBox->ID;
    EXPECT_EQ(chosen->Parent()->Name, id);
    EXPECT_EQ(Focus::Selected()->Name, "flight_start");

    Press(Key::PadEast);
    EXPECT_FALSE(Overlay().IsActive());
    EXPECT_EQ(Focus::Selected(), chosen) << "the focus returns to the box";
    // The first press opens the briefing again from the box, and the second lands on Start, where
    // the focus stands once the briefing is open.
    Press(Key::PadSouth);
    Press(Key::PadSouth);
    game.Advance(0.5f);
    EXPECT_EQ(Scene::Name(), PlayBox::Find(id)->sceneName());
}

// Until a route is planned its card has no title, and no empty line for one over its text.
TEST_F(CareerTest, AWorldFlightsTextStandsRightUnderItsTitleOrInItsPlace) {
    Master::Scenario = "FlightSim";
    Settings::SetString(SlideMission::StoredKey("FlightSim"), "0601");
    // Positive when the text begins below the title's middle, negative when it reaches above it.
    // With the title's middle at 500 and the text's top at 480 the gap is 20. Beside an untitled
    // card the text must take the title's place, which makes the gap negative.
    const auto gap = [] {
        const SlideMission& card = *Scene::FindOfType<SlideMission>();
        const Rect text = ScreenRect(card.Description->Object()), title = ScreenRect(card.Title->Object());
        // From the title's middle, where an empty one stands too, to the top of the text, in pixels.
        return title.Center().y - text.Max().y;
    };
    for (const auto& [plan, titled] : {std::pair("LIPX;", false), std::pair("LIPX;LIRF;", true)}) {
        SCOPED_TRACE(plan);
        // The plan must be loaded before the menu opens, because the card is laid out for it. One
        // point is not yet a route, two are.
        ASSERT_TRUE(KW_Main::FlightPlan.LoadData(plan));
        OpenMenu("Missions");
        if (titled) EXPECT_GT(gap(), 10);
        else EXPECT_LT(gap(), 0);
    }
}

TEST_F(CareerTest, AWorldFlightLeftInTheAirIsResumedFromTheMissionsScreen) {
    // Zero also means that the flight has not been left yet.
    float leftAt = 0;
    {
        // The inner scope ends the sortie before the menu is opened.
        Sortie sortie(game, {.Entry = "0601", .Plan = "LIPX;LIPO;"});
        sortie.FlyUntil([&] {
            // Leaves the flight through the pause view's Exit once a minute has passed. Storing
            // the time first makes the condition false from then on, so Exit is called a single
            // time although the check runs again.
            if (leftAt == 0 && Level::ActiveLevel->LevelTime > 60) {
                leftAt = Level::ActiveLevel->LevelTime;
                Scene::FindOfType<MenuViewPause>(Search::IncludeInactive)->Exit();
            }
            return false;
        });
    }
    ASSERT_TRUE(Settings::Has("ContinueData_Aircraft"));

    Master::Scenario = "FlightSim";
    Settings::SetString(SlideMission::StoredKey("FlightSim"), "0601");
    Master::InputKeyboard = true;
    OpenMenu("Missions");
    ASSERT_TRUE(Scene::Find("missions_continue")) << "offered for the plan that was being flown";
    ASSERT_TRUE(Focus::Selected());
    EXPECT_EQ(Focus::Selected()->Name, "missions_play") << "the keys start on a Fly that is shown";
    EXPECT_TRUE(Focus::Selected()->IsActive());
    Choose("missions_continue");
    EXPECT_TRUE(Overlay().IsActive());
    // Asked to resume, the big button resumes, and the keys stand on it; the smaller one starts afresh.
    const auto text = [](std::string_view button) {
        return Scene::Find(button)->FindChild("Label")->Get<Label>()->Text;
    };
    EXPECT_EQ(Focus::Selected(), Scene::Find("flight_start"));
    // The buttons keep their names while their texts change places: flight_start now reads as the
    // resume button, and briefing_continue as the new flight.
    EXPECT_EQ(text("flight_start"), Localization::Get("briefing_continue"));
    EXPECT_EQ(text("briefing_continue"), Localization::Get("briefing_newflight"));
    EXPECT_LT(Across("briefing_back").second, Across("briefing_continue").first) << "side by side";
    // Together the two smaller buttons span the big one: Back begins at its left edge and the
    // other ends at its right.
    EXPECT_NEAR(Across("briefing_back").first, Across("flight_start").first, 1);
    EXPECT_NEAR(Across("briefing_continue").second, Across("flight_start").second, 1);
    Click("flight_start");
    game.Advance(1);
    ASSERT_EQ(Scene::Name(), "scene6");
    EXPECT_TRUE(PlayBox::Find("0601")->Continue);
    // The level's clock goes on from the moment of leaving. A fresh start would be near zero and
    // miss by about a minute.
    EXPECT_NEAR(Level::ActiveLevel->LevelTime, leftAt, 0.5f);
    EXPECT_EQ(Level::ActiveLevel->ActiveAircraft->Stato, eAereoState::INVOLO);

    // Another route has no flight to resume: neither the screen nor its briefing offers one.
    ASSERT_TRUE(KW_Main::FlightPlan.LoadData("LIPX;LIRF;"));
    OpenMenu("Missions");
    EXPECT_FALSE(Scene::Find("missions_continue"));
    Choose("missions_play");
    EXPECT_EQ(text("flight_start"), Localization::Get("flight_start"));
    // The resumed flight had set this flag on the same entry, so opening the briefing for the new
    // route has to clear it again.
    EXPECT_FALSE(PlayBox::Find("0601")->Continue);
}

} // namespace
} // namespace torvane

namespace torvane {
namespace {

// The same helpers with the game drawn offscreen, so the step from Home to the career also runs
// through the drawing. No picture is compared.
class DrawnCareerTest : public CareerTest {
protected:
    DrawnCareerTest() : CareerTest(RuntimeOptions{.Output = RuntimeOptions::Display::Offscreen}) {}
};

TEST_F(DrawnCareerTest, OpensFromHomeInADrawnMenu) {
    OpenMenu();
    Choose("home_career");
    EXPECT_EQ(ShownView(), "Career");
}

} // namespace
} // namespace torvane

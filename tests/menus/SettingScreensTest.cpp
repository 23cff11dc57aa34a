/*
 * Works the menu screens as a player would, with clicks, keys, sliders, the wheel and drags, then
 * reads back what the widgets show and what Master, Settings and InputKeys hold. Most tests open a
 * view by name, act on it and let game time pass before they check, since views change and slides
 * move as the game advances. Stored settings link the views to one another and to the flight, so
 * several tests write them before opening a view or read them after leaving it.
 */
#include "controls/InputKeys.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/Master.h"
#include "levels/PlayBox.h"
#include "menus/MenuScreenTest.h"
#include "menus/home/MenuViewHome.h"
#include "menus/selection/SideListBar.h"
#include "menus/selection/SideLists.h"
#include "menus/selection/Slides.h"
#include "menus/settings/MoreGames.h"
#include "menus/settings/SettingViews.h"
#include "support/Catalogue.h"

namespace torvane {
namespace {

using SettingScreensTest = MenuScreenTest;

TEST_F(SettingScreensTest, AReboundKeyWorksInFlightAndTheOldOneNoLonger) {
    Open("Keys");
    Click("keys_gear_button");
    Tap(KeyOf('j'));
    EXPECT_EQ(InputKeys::KeyGear.Get(), KeyOf('j'));
    // The binding is checked from the action's side too: the gear has to gain J and lose G, not
    // merely store a new value in KeyGear.
    const auto keys = Input::KeysOf(Buttons::GearDown);
    EXPECT_NE(std::ranges::find(keys, KeyOf('j')), keys.end());
    EXPECT_EQ(std::ranges::find(keys, KeyOf('g')), keys.end());

    Fly(InTheAir);
    // The state is noted first, so the test need not know whether the flight starts with the gear
    // up or down.
    const eGearState before = Player().LandingGearState;
    Tap(KeyOf('g'));
    game.Advance(1);
    EXPECT_EQ(Player().LandingGearState, before) << "G no longer works the gear";
    Tap(KeyOf('j'));
    game.Advance(1);
    EXPECT_NE(Player().LandingGearState, before) << "J does";
}

// "Nose up, down" listed the up arrow first, which pushes the nose down.
TEST_F(SettingScreensTest, TheFixedKeysStandInTheOrderOfTheirWords) {
    Open("Keys");
    const auto shown = [](std::string_view row) {
        return Scene::Find(fmt::format("{}_keys", row))->Get<Label>()->Text;
    };
    // The expected words come from NameOf, so the test fixes their order and the single space
    // between them, not how a key is written.
    EXPECT_EQ(shown("keys_pitch"), NameOf(Key::Down) + " " + NameOf(Key::Up));
    EXPECT_EQ(shown("keys_roll"), NameOf(Key::Left) + " " + NameOf(Key::Right));
}

TEST_F(SettingScreensTest, ResetReallyResets) {
    // Three kinds of state are changed before the reset: a score, the chosen aircraft and a key
    // binding. Each is looked at again after the confirmation.
    Settings::SetFloat("score_carrierfinal", 42);
    Settings::SetString("Aircraft", "C130");
    InputKeys::KeyGear.Set(KeyOf('j'));
    Open("Settings");
    Screen<MenuViewSettings>().SldReset->SetValue(0.9f);
    game.Advance(1);
    EXPECT_EQ(Shown(), "Settings") << "a partial slide does nothing";
    // The full slide merely leads to the Reset view; nothing is expected to be erased until its
    // confirm button is chosen.
    Screen<MenuViewSettings>().SldReset->SetValue(1);
    game.Advance(1);
    ASSERT_EQ(Shown(), "Reset");
    Choose("reset_confirm");
    EXPECT_EQ(Shown(), "Settings");
    EXPECT_FALSE(Settings::Has("score_carrierfinal"));
    // This reads the value in memory, so clearing the store is not enough: Master has to return to
    // its default as well.
    EXPECT_EQ(Master::Aircraft, "F18");
    EXPECT_EQ(InputKeys::KeyGear.Get(), KeyOf('g'));
    // A reset that rebuilds the list must neither leave it empty nor append the types a second
    // time.
    EXPECT_EQ(Master::Aircrafts.size(), CatalogueTypes().size());
}

TEST_F(SettingScreensTest, TheSettingsOpenOnTheirLastPanelOrTheControls) {
    // A stored name that has no panel, such as Leaderboards, falls back to the controls just as a
    // missing entry does.
    const std::pair<const char*, const char*> cases[] = {
        {"Audio", "Audio"}, {"Leaderboards", "Controls"}, {"", "Controls"}};
    for (const auto& [stored, shown] : cases) {
        // The last case removes the entry, or the name stored by the case before it would still be
        // there.
        if (*stored) Settings::SetString("LastSettings", stored);
        else Settings::Delete("LastSettings");
        Open("Settings");
        const auto* active = Screen<MenuViewSettings>().Panels.ActivePanel.Get();
        ASSERT_TRUE(active) << stored;
        EXPECT_EQ(active->Name, shown) << stored;
    }
    Choose("tab_System");
    EXPECT_EQ(Settings::GetString("LastSettings"), "System");
}

/// Where a widget lies on the screen, in pixels: its lower and upper corners.
std::pair<Vec2, Vec2> OnScreen(const Widget& widget) {
    const Rect rect = widget.LocalRect();
    const Vec2 a = Pointer::ScreenPoint(widget.Object(), rect.Min),
               b = Pointer::ScreenPoint(widget.Object(), rect.Max());
    // The corners are sorted after the projection, so callers can rely on the first being the
    // lower left whichever way the widget's own axes run.
    return {glm::min(a, b), glm::max(a, b)};
}

TEST_F(SettingScreensTest, EachPanelsCardHoldsItsControlsWithNoRoomToSpare) {
    Open("Settings");
    const auto& panels = Screen<MenuViewSettings>().Panels;
    ASSERT_FALSE(panels.Frame.empty());
    for (const std::string_view name : MenuViewSettings::PanelNames) {
        Choose(fmt::format("tab_{}", name));
        ASSERT_EQ(panels.ActivePanel->Name, name);
        const auto [cardLow, cardHigh] = OnScreen(*panels.Frame.front());
        // Starts at the card's top edge and sinks to the bottom of the lowest control. Screen y
        // grows upwards here, so lower means smaller.
        float lowest = cardHigh.y;
        for (const Widget* widget : panels.ActivePanel->GetAllInChildren<Widget>()) {
            // Widgets without height cover nothing and would distort the measure of the lowest
            // control.
            if (widget->Size.y <= 0) continue;
            const auto [low, high] = OnScreen(*widget);
            // One pixel of slack absorbs rounding in the projection.
            EXPECT_GE(low.y, cardLow.y - 1) << name << ": " << widget->Object().Name << " hangs below the card";
            EXPECT_LE(high.y, cardHigh.y + 1) << name << ": " << widget->Object().Name;
            lowest = std::min(lowest, low.y);
        }
        // No more than the padding of the card and half a row lies under its lowest control.
        EXPECT_LT(lowest - cardLow.y, 60 * Screen::Size().y / 720) << name << " ends in an empty strip";
    }
}

TEST_F(SettingScreensTest, OnlyWhatThisPlatformHasIsOffered) {
    // No account, leaderboards or achievements here: no button leads to them.
    Open("Profile");
    // These buttons exist but are switched off, so the search has to include inactive objects for
    // there to be something to ask.
    for (const char* button : {"profile_leaderboards", "profile_achievements"})
        EXPECT_FALSE(Scene::Find(button, Search::IncludeInactive)->ActiveSelf()) << button;

    // The terms and the store page have buttons once there are pages to open.
    Settings::SetString("LastSettings", "Info");
    // The round without pages comes first, because the links stored in the second round stay in
    // the settings.
    for (const bool pages : {false, true}) {
        if (pages) {
            Settings::SetString("PRIVACY_LINK", "https://example.org/privacy");
            Settings::SetString("STORE_URL", "https://example.org/store");
        }
        Open("Settings");
        for (const char* button : {"settings_privacy", "settings_rate"})
            EXPECT_EQ(Scene::Find(button) != nullptr, pages) << button;
    }

    // The weather screen has no word of a source that it cannot choose.
    Open("Meteo");
    for (const Label* label : Screen<MenuViewMeteo>().Object().GetAllInChildren<Label>())
        EXPECT_THAT(label->Text, testing::Not(testing::HasSubstr("weatherengine")));
}

TEST_F(SettingScreensTest, AQuestionsCardClosesUpUnderItsTextInEveryLength) {
    for (const char* language : {"english", "russian", "japanese"}) {
        Master::SetLanguage(language);
        Open("Exit");
        const Label* text = nullptr;
        // The label is recognised by its text in the current language, so the assertion below also
        // fails if the question is not shown translated.
        for (const Label* label : Screen<MenuViewExit>().Main->GetAllInChildren<Label>())
            if (label->Text == Localization::Get("exit_text")) text = label;
        ASSERT_TRUE(text) << language;
        // A positive room means that the text does not run into the button; the upper bound
        // catches a card that keeps the height of a longer translation.
        const float room = RoomAbove(*text, "exit_stay");
        EXPECT_GT(room, 0) << language;
        EXPECT_LT(room, 50) << language << ": the rule and the buttons follow the text";
    }
    // The language is held by Master, not by the screen, so the last one of the loop would
    // otherwise stay set.
    Master::SetLanguage("english");
}

TEST_F(SettingScreensTest, ARowThatTheKeysReachIsChosenAndScrollsIntoTheList) {
    Open("Missions");
    SceneObject& rows = *Screen<MenuView>().Main->FindDescendant("Rows");
    const auto all = rows.Children();
    ASSERT_GT(all.size(), 9u) << "more rows than the list shows";
    // The clip belongs to the panel two levels above the rows; the rows move inside it as the list
    // scrolls.
    const SceneObject& list = *rows.Parent()->Parent();
    const Rect clip = *list.Get<Panel>()->Clip;
    const float low = Pointer::ScreenPoint(list, clip.Min).y, high = Pointer::ScreenPoint(list, clip.Max()).y;
    Focus::SetShown(true);
    // The last row comes first: reaching it scrolls the list down, so that the first row then has
    // to be scrolled back into sight.
    for (SceneObject* row : {all.back(), all.front()}) {
        Focus::Select(row->FindChild("Button"));
        game.Advance(1);
        // This is the row's origin, so the test asks that this point lies inside the clip, not the
        // row's whole height.
        const float y = Pointer::ScreenPoint(*row).y;
        EXPECT_GT(y, low) << row->Name;
        EXPECT_LT(y, high) << row->Name;
    }
}

TEST_F(SettingScreensTest, ChoicesSurviveARestartAndReachTheFlight) {
    Open("Aircrafts");
    Choose("Next");
    const std::string chosen = Master::Aircraft;
    EXPECT_NE(chosen, "F18");
    Choose("aircrafts_select");
    Master::ActiveMenu = "Hangar";
    // Entering the menu again builds the screen named by ActiveMenu, so the hangar has to take the
    // chosen aircraft from Master.
    game.Enter("menu");
    game.Advance(1);
    auto& hangar = Screen<MenuViewHangar>();
    hangar.SldFuel->SetValue(0.25f);
    Choose("hangar_confirm");
    Master::ActiveMenu = "Meteo";
    game.Enter("menu");
    game.Advance(1);
    Screen<MenuViewMeteo>().SldTime->SetValue(0.75f);
    Screen<MenuViewMeteo>().Home();
    Settings::Save();

    // Stands for the restart: Master reads its state anew from the settings just saved, within the
    // same process.
    Master::Init();
    EXPECT_EQ(Master::Aircraft, chosen);
    EXPECT_FLOAT_EQ(Master::SelectedAircraftItem().GetSettingFuel(), 0.25f);
    EXPECT_FLOAT_EQ(Settings::GetFloat("weathertime"), 0.75f);
    // The qualified name picks the Open that starts a flight, not the one that shows a menu view.
    CockpitTest::Open(InTheAir, chosen);
    EXPECT_EQ(TheLevel().AircraftItem->ID, chosen);
    // The slider holds a share of the fuel, not a mass. The flight has to start with the kilograms
    // that a quarter means for this aircraft.
    EXPECT_FLOAT_EQ(Master::SelectedPlayBox->InitialFuel(), Master::SelectedAircraftItem().GetFuelKg(0.25f));
}

TEST_F(SettingScreensTest, PrecipitationNeedsAnOvercastAndFewerCloudsClearIt) {
    Open("Meteo");
    auto& meteo = Screen<MenuViewMeteo>();
    // The two sliders act on each other: snow pushes the clouds up to 1, and lowering the clouds
    // pulls the type back to 0.
    meteo.SldType->SetValue(1);
    EXPECT_FLOAT_EQ(meteo.SldClouds->Value(), 1) << "snow brings an overcast";
    meteo.SldClouds->SetValue(0.75f);
    EXPECT_FLOAT_EQ(meteo.SldType->Value(), 0) << "broken clouds stop the snow";
    // The clouds still stand at 0.75 from the step before, so this would fail if fog forced an
    // overcast as snow does.
    meteo.SldType->SetValue(0.25f);
    EXPECT_FLOAT_EQ(meteo.SldClouds->Value(), 0.75f) << "fog keeps the clouds";
    meteo.SldMode->SetValue(1);
    EXPECT_FALSE(meteo.SldTime->Enabled()) << "random weather locks the details";
}

TEST_F(SettingScreensTest, TheMoreGamesListIsBuiltOnceAVisit) {
    for (int visit = 0; visit < 2; ++visit) {
        Open("Moregames");
        auto& more = Screen<MenuViewMoregames>();
        // A second call on a view that is already open must not add the games again; the count
        // would then exceed 7.
        more.InitView();
        game.Advance(1);
        EXPECT_EQ(more.grid->ChildCount(), 7) << "the built-in list, offline, without doubles";
        EXPECT_TRUE(more.BuiltInNote->ActiveSelf()) << "its games are not yet released";
    }
    // A line with too few fields and an empty line are dropped, which leaves two of the four.
    const auto parsed = MenuViewMoregames::Parse("a;One;First;http://x\nb;Two;Second;https://y\nshort;line\n\n");
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[1].Title, "Two");
}

TEST_F(SettingScreensTest, AMoreGamesIconThatIsNotThereIsLoggedAndTheItemKeepsItsOwn) {
    Open("Moregames");
    auto& more = Screen<MenuViewMoregames>();
    std::vector<std::string> warnings;
    // The observer holds a reference to the local vector, so it has to be taken off again before
    // the test ends.
    Log::Observe([&](Log::Severity severity, std::string_view line) {
        if (severity == Log::Severity::Warning) warnings.emplace_back(line);
    });
    // The first game names an icon that does not exist. The second has nothing after its last
    // semicolon and must still get its item.
    more.moregames = "nosuchicon;Sky Rally;Race the clouds;https://example.org\nstar;Night;Fly by night;\n";
    // The old items go first, so that the two counted below come from the replaced text alone.
    more.grid->DestroyChildren();
    more.repos();
    game.Advance(1);
    Log::Observe({});
    ASSERT_EQ(more.grid->ChildCount(), 2);
    EXPECT_EQ(more.grid->Child(0).Get<MoreBox>()->IconSprite->Name, "apps");
    EXPECT_EQ(more.grid->Child(1).Get<MoreBox>()->IconSprite->Name, "star");
    // ElementsAre allows exactly one warning, so the icon that does exist must not be logged.
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("no icon \"nosuchicon\"")));
    EXPECT_FALSE(more.BuiltInNote->ActiveSelf()) << "a server's games are out";
}

TEST_F(SettingScreensTest, OnlyTheSelectedRowOfASideListStandsOutInBold) {
    Master::Scenario = "Islands";
    Open("Missions");
    // Returns all bold titles rather than testing one row, so a row that wrongly stays bold shows
    // up as an extra element.
    const auto boldRows = [] {
        std::vector<std::string> titles;
        for (const MissionListItem* row : Scene::FindAllOfType<MissionListItem>())
            if (row->title->Face == Typeface::Bold) titles.push_back(row->title->Text);
        return titles;
    };
    const auto rows = Scene::FindAllOfType<MissionListItem>();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_THAT(boldRows(), testing::ElementsAre(rows[0]->title->Text));
    rows[1]->Action();
    game.Advance(0.5f);
    EXPECT_THAT(boldRows(), testing::ElementsAre(rows[1]->title->Text)) << "the row left behind returns to its face";
}

TEST_F(SettingScreensTest, TheWheelOverTheAircraftListStepsThroughItAndItsBarFollows) {
    Master::Aircraft = "F18";
    Open("Aircrafts");
    const auto& slide = *Scene::FindOfType<SlideAircraft>();
    const SideListBar& bar = *Scene::FindOfType<SideListBar>();
    // The thumb's share of the track is the share of rows in sight: with 18 rows and 9 in sight it
    // would be half the track.
    const float rows = static_cast<float>(Master::Aircrafts.size()), inSight = 9;
    ASSERT_TRUE(bar.Thumb->Object().IsActive()) << "every type a row, and 9 in sight";
    EXPECT_NEAR(bar.Thumb->Size.y, bar.Track->Size.y * inSight / rows, 1);
    const float top = Pointer::ScreenPoint(bar.Thumb->Object()).y;

    // The wheel acts on what lies under the pointer, so the mouse is first put on a row of the
    // list.
    InputFeed::MoveMouse(Pointer::ScreenPoint(Scene::FindAllOfType<AircraftListItem>().front()->button->Object()));
    const auto turn = [&](float notches) {
        InputFeed::TurnWheel(notches);
        game.Advance(1);
    };
    turn(1);
    EXPECT_EQ(slide.page, 0) << "the first row has none before it";
    // Two notches in a single turn must count as two steps, from page 0 to page 2. Negative
    // notches lead down the list.
    turn(-2);
    EXPECT_EQ(slide.page, 2);
    // The steps go in one at a time, and those past the end must leave the page at pages - 1
    // instead of wrapping, unlike a drag across the missions.
    for (int notch = 0; notch < 20; ++notch) turn(-1);
    EXPECT_EQ(slide.page, slide.pages - 1) << "the last row has none after it";
    // Further down the screen is a smaller y, so the thumb has to have sunk by more than a quarter
    // of the track.
    EXPECT_LT(Pointer::ScreenPoint(bar.Thumb->Object()).y, top - bar.Track->Size.y / 4) << "the thumb went down";

    Open("Scenarios");
    EXPECT_FALSE(Scene::FindOfType<SideListBar>()->Thumb->Object().IsActive()) << "four rows, all in sight";
}

TEST_F(SettingScreensTest, DraggingTheMissionsTurnsThePagesAndWraps) {
    Master::Scenario = "Islands";
    Open("Missions");
    auto& slide = *Scene::FindOfType<SlideMission>();
    ASSERT_EQ(slide.page, 0);
    // Takes fractions of the screen's width. The press and the move get game time of their own, so
    // that the slide sees a drag and not a jump; the half second after the release lets the page
    // settle.
    const auto drag = [&](float fromX, float toX) {
        // The full name is needed because Screen alone means the fixture's template that returns a
        // view.
        const Vec2 size = torvane::Screen::Size();
        InputFeed::MoveMouse({fromX * size.x, 0.6f * size.y});
        InputFeed::SetMouseButton(MouseButton::Left, true);
        game.Advance(0.1f);
        InputFeed::MoveMouse({toX * size.x, 0.6f * size.y});
        game.Advance(0.1f);
        InputFeed::SetMouseButton(MouseButton::Left, false);
        game.Advance(0.5f);
    };
    // Moving right by 0.3 of the width goes back one page, which from page 0 wraps to the last;
    // the same way left wraps forward to 0.
    drag(0.5f, 0.8f);
    EXPECT_EQ(slide.page, slide.pages - 1) << "right from the first page shows the last";
    drag(0.8f, 0.5f);
    EXPECT_EQ(slide.page, 0);
    // A tenth of the width is too little to turn the page, and the selected mission must stay the
    // first one as well.
    drag(0.5f, 0.4f);
    EXPECT_EQ(slide.page, 0) << "a short drag turns nothing";
    EXPECT_EQ(Master::SelectedPlayBox, slide.Missions[0]);
}

TEST_F(SettingScreensTest, EveryViewCanBeLeftWithTheBackKey) {
    // Keys and Reset lead back to Settings; the other views lead to Home.
    const std::pair<const char*, const char*> cases[] = {
        {"TutorialStart", "Home"}, {"Exit", "Home"},      {"Missions", "Home"}, {"Scenarios", "Home"},
        {"Aircrafts", "Home"},     {"Hangar", "Home"},    {"Meteo", "Home"},    {"Settings", "Home"},
        {"Keys", "Settings"},      {"Reset", "Settings"}, {"Profile", "Home"},  {"Moregames", "Home"},
        {"Aircraft", "Home"},      {"Aircraft1", "Home"}};
    for (const auto& [view, back] : cases) {
        Open(view);
        Tap(Key::Escape);
        game.Advance(1);
        EXPECT_EQ(Shown(), back) << view;
    }
}

TEST(MenuViewProfile, CountsTheLandings) {
    // There is no fixture here, so the test opens a settings store itself and closes it at the
    // end.
    Settings::Open({});
    const std::pair<const char*, int> counts[] = {{"StatTotalLandings", 10}, {"StatLandingsAirbase", 2},
                                                  {"StatLandingsWire1", 1},  {"StatLandingsWire2", 2},
                                                  {"StatLandingsWire3", 3},  {"StatLandingsWire4", 1}};
    // A 0 is appended to the names, so StatLandingsWire10 below is the count of wire 1, not of a
    // tenth wire.
    for (const auto& [key, count] : counts) Settings::SetInt(fmt::format("{}0", key), count);
    // The airbase's 2 and the wires' 1 + 2 + 3 + 1 make 9 good landings out of 10: hence 90
    // percent, 9, and 1 left over. The separate counts follow, with the airbase's 2 at the end.
    EXPECT_EQ(MenuViewProfile::Statistics(), "90\n9\n1\n3\n2\n1\n1\n2");
    Settings::SetInt("StatTotalLandings0", 3);
    Settings::SetInt("StatLandingsAirbase0", 0);
    for (const char* wire : {"StatLandingsWire10", "StatLandingsWire30", "StatLandingsWire40"})
        Settings::SetInt(wire, 0);
    // Wire 2 keeps its count of 2, so 2 of 3 landings are good. The share is rounded to two
    // decimals, whereas the whole 90 above is written without any.
    EXPECT_EQ(MenuViewProfile::Statistics().substr(0, 5), "66.67");
    Settings::Close();
}

} // namespace
} // namespace torvane

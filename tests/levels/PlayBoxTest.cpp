/*
 * Checks the mission table that PlayBox builds: its links and texts, how results are stored and
 * printed, and the note left by an interrupted flight. The entries live in a static list that
 * LoadPlayBoxes fills from the current language and the stored settings. A test therefore writes
 * its settings or language first, builds the list again, and then looks up its entry by id.
 */
#include "levels/PlayBox.h"

#include "engine/platform/Settings.h"
#include "game/Master.h"
#include "support/GameTest.h"

#include <set>

namespace torvane {
namespace {

using PlayBoxTest = GameTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(PlayBoxTest, EveryEntryLeadsSomewhereAndHasItsTexts) {
    std::vector<std::string> drawnAircraft;
    for (const auto& box : PlayBox::PlayBoxes) {
        SCOPED_TRACE(box->ID);
        EXPECT_TRUE(box->AircraftItem());
        EXPECT_TRUE(box->nextID.empty() || PlayBox::Find(box->nextID));
        // A text that still contains the entry's levelName counts as missing.
        EXPECT_THAT(box->Title + box->ButtonDescription + box->BoxDescription, Not(HasSubstr(box->levelName)));
        if (box->randomAircraft) drawnAircraft.push_back(box->ID);
    }
    // ElementsAre also fixes the order, and the list runs in table order, with 9902 ahead of 0603.
    EXPECT_THAT(drawnAircraft, testing::ElementsAre("9902", "0603"));

    const PlayBox& storm = *PlayBox::Find("0104");
    EXPECT_EQ(storm.FullTitleAndNumber, "Islands // MISSION 04");
    EXPECT_EQ(storm.weather.WeatherType, KW_WeatherType::Storm);
    EXPECT_EQ(storm.InitialFuel(), 6050);

    std::set<std::string> scenes;
    // The scene is drawn anew on each call. With two equally likely scenes, 30 draws miss one of
    // them about once in 500 million runs. The set drops repeats and sorts the names, so the order
    // of the draws doesn't matter.
    for (int i = 0; i < 30; ++i) scenes.insert(PlayBox::Find("9902")->sceneName());
    EXPECT_THAT(scenes, testing::ElementsAre("scene1", "scene2"));
}

// The briefing's header named the scenario by its id, "Islands" over a German card that says "Inseln".
TEST_F(PlayBoxTest, TheHeaderNamesTheScenarioInTheGamesLanguage) {
    Master::SetLanguage("german");
    PlayBox::LoadPlayBoxes();
    EXPECT_EQ(PlayBox::Find("0104")->FullTitleAndNumber, "Inseln // MISSION 04");
    EXPECT_EQ(PlayBox::Find("0104")->ScenarioName, "Islands") << "the id that the lists go by";
    // The list is static, so the language alone is not enough: without a second build the German
    // texts would stay in it.
    Master::SetLanguage("english");
    PlayBox::LoadPlayBoxes();
}

TEST_F(PlayBoxTest, OnlyABetterResultIsStoredAndShowsAfterTheNextBuild) {
    Settings::SetFloat("time_level1Mission01", 95.5f);
    PlayBox::LoadPlayBoxes();
    const auto mission = PlayBox::Find("0101");
    EXPECT_TRUE(mission->hasGold());
    // 90 has to replace 100, and neither 92 nor 0 may replace 90. The record of the entry in hand
    // stays 0 through all four calls; the rebuilt entry shows 90 seconds as 01:30.000.
    for (float result : {100.0f, 90.0f, 92.0f, 0.0f}) mission->SaveScore(result);
    EXPECT_EQ(mission->record, 0);

    PlayBox::LoadPlayBoxes();
    EXPECT_EQ(PlayBox::Find("0101")->GetRecord(), "01:30.000");
    EXPECT_FALSE(PlayBox::Find("0102")->hasGold());
}

TEST_F(PlayBoxTest, ALessonKeepsItsFastestTime) {
    PlayBox::LoadPlayBoxes();
    for (float result : {95.0f, 80.0f, 90.0f}) PlayBox::Find("0002")->SaveScore(result);
    PlayBox::LoadPlayBoxes();
    EXPECT_EQ(PlayBox::Find("0002")->GetRecord(), "01:20.000");
}

TEST_F(PlayBoxTest, EachMeasureHasItsFormatAndDirection) {
    using enum PlayBox::ChallengerType;
    Master::SetLanguage("german");
    PlayBox& box = *PlayBox::Find("0101");
    // 3725.25 seconds are 62 minutes and 5.25 seconds, since minutes run on past 59 without hours.
    // A score drops its fraction. German swaps the separators, and SoftLanding prints no thousands
    // mark. The third value is what a zero result shows.
    for (const auto& [type, text, none, moreIsBetter] : {std::tuple(LevelTime, "62:05.250", "--:--.--", false),
                                                         {Score, "3.725 Pt", "", true},
                                                         {SoftLanding, "3725,250 mt/sec", "--", false},
                                                         {MaxSpeed, "3.725,25 kn", "--", true},
                                                         {TouchAndGo, "3.725", "0", true}}) {
        box.challengerType = type;
        EXPECT_EQ(box.formatValue(3725.25f), text);
        EXPECT_EQ(box.formatValue(0), none);
        // A positive compareValue means that the first value is the better one, so 2 beats 1 for a
        // score but not for a time.
        EXPECT_EQ(box.compareValue(2, 1) > 0, moreIsBetter) << text;
    }
}

TEST_F(PlayBoxTest, AnInterruptedFlightShowsWhereItStopped) {
    Master::SetLanguage("english");
    Settings::SetString("ContinueData_Aircraft", "F18");
    // -33.86 rounds to 33.9 with S for the sign. No longitude is stored, and the zero that stands
    // in for it prints as 0.0W.
    Settings::SetFloat("ContinueData_Latitude", -33.86f);
    PlayBox::LoadPlayBoxes();
    EXPECT_THAT(PlayBox::Find("0601")->BoxDescription, testing::EndsWith("\nContinue 33.9S 0.0W"));
    EXPECT_THAT(PlayBox::Find("0602")->BoxDescription, Not(HasSubstr("Continue")));
}

} // namespace
} // namespace torvane

/*
 * Checks the boxes from which a player picks a flight, and the captions of the slides that present
 * one. A test builds a box on an inactive object, wires its parts, activates it and, for missions,
 * hands it a play box entry with a chosen record. It then reads the labels, medals, tints and
 * button state. The chosen aircraft, the settings and the flight plan are shared by the whole
 * program, so a test sets what it needs before the box reads it.
 */
#include "menus/selection/LevelBoxes.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "game/Master.h"
#include "levels/PlayBox.h"
#include "menus/selection/Slides.h"
#include "support/GameTest.h"
#include "world/KW_Main.h"

#include <fmt/format.h>

namespace torvane {
namespace {

/// A box as the menu builds one: labels, a check, three medals and a button whose plate follows its state.
class LevelBoxesTest : public GameTest {
protected:
    // Returns the box on an inactive object, so that nothing of it starts before the caller has
    // set its fields. The caller must activate it afterwards.
    template <class Box>
    Box& Make() {
        SceneObject& object = Scene::Create("Box");
        object.SetActive(false);
        Box& box = object.Add<Box>();
        SceneObject& plate = object.AddChild("Button");
        // Refers to the button of the box made last; a test that makes a second box loses the
        // first one's unless it keeps its own handle.
        button = &plate.Add<Button>();
        button->Looks.push_back({&plate.Add<Sprite>(), {}});
        return box;
    }
    // Wires the parts a mission box can show and activates it at the end, when they are in place.
    MissionBox& Mission() {
        auto& box = Make<MissionBox>();
        SceneObject& object = box.Object();
        box.LblTitle = &object.AddChild("Title").Add<Label>();
        box.LblScore = &object.AddChild("Score").Add<Label>();
        box.LblNumber = &object.AddChild("Number").Add<Label>();
        box.SprChecked = &object.AddChild("Checked");
        box.SprBronze = &object.AddChild("Bronze").Add<Sprite>();
        box.SprSilver = &object.AddChild("Silver").Add<Sprite>();
        box.SprGold = &object.AddChild("Gold").Add<Sprite>();
        object.SetActive(true);
        return box;
    }
    // Looks an entry up by its type, so the tests do not depend on a particular ID. An empty
    // result means there is none, and callers check for it before passing it to Entry, which
    // dereferences what it finds.
    static std::string FirstOf(PlayBox::PlayBoxType type) {
        const auto found =
            std::ranges::find_if(PlayBox::PlayBoxes, [type](const auto& entry) { return entry->playBoxType == type; });
        return found == PlayBox::PlayBoxes.end() ? "" : (*found)->ID;
    }
    /// A copy of the entry, with a record.
    static std::shared_ptr<PlayBox> Entry(std::string_view id, float record) {
        // Works on a copy because the list holds the shared entries, and a record written there
        // would show up in other tests.
        auto entry = std::make_shared<PlayBox>(*PlayBox::Find(id));
        entry->record = record;
        entry->score = 0;
        return entry;
    }

    Handle<Button> button;
};

TEST_F(LevelBoxesTest, AMissionBoxShowsItsMedalsAndTurnsGreenWithGold) {
    MissionBox& box = Mission();
    const std::string mission = FirstOf(PlayBox::PlayBoxType::Mission);
    ASSERT_FALSE(mission.empty());
    auto entry = Entry(mission, 0);
    float gold = 100; // a mission without thresholds earns all three with any record
    // A record may be better when it is higher or when it is lower, so both sides of the threshold
    // are tried. For a threshold of 50 these are 45 and 55, and the one that earns gold is kept. A
    // threshold of 0 makes both candidates 0, which are skipped, and 100 stands.
    for (float better : {entry->gold * 0.9f, entry->gold * 1.1f})
        if (better != 0 && entry->hasGold(better)) gold = better;
    ASSERT_TRUE(entry->hasGold(gold));

    box.Init(entry);
    // The number is padded to two digits: an index of 7 reads 07.
    EXPECT_EQ(box.LblNumber->Text, fmt::format("{:02}", entry->index));
    EXPECT_EQ(box.LblTitle->Text, entry->ButtonTitle);
    EXPECT_EQ(box.LblScore->Text, entry->formatValue(0));
    EXPECT_FLOAT_EQ(box.SprGold->Tint.a, MissionBox::Unearned);
    EXPECT_EQ(button->Looks[0].Tints.Normal, Color{});

    // The same box is filled a second time, so nothing of the state without a record may remain.
    box.Init(Entry(mission, gold));
    EXPECT_EQ(box.LblScore->Text, entry->formatValue(gold));
    for (const auto& medal : {box.SprBronze, box.SprSilver, box.SprGold}) {
        EXPECT_TRUE(medal->Object().ActiveSelf());
        EXPECT_FLOAT_EQ(medal->Tint.a, 1);
    }
    EXPECT_EQ(button->Looks[0].Tints.Normal, MissionBox::Completed);
    EXPECT_EQ(button->Looks[0].Tints.Hover, MissionBox::Completed);
    // The new tints must reach the sprite at once, without waiting for a frame or for the pointer
    // to enter the button.
    EXPECT_EQ(button->Looks[0].Target->Tint, MissionBox::Completed);
}

TEST_F(LevelBoxesTest, ATrainingBoxIsGreenAndCheckedOnceFlownWhateverItsMedals) {
    MissionBox& box = Mission();
    const std::string training = FirstOf(PlayBox::PlayBoxType::Tutorials);
    ASSERT_FALSE(training.empty());
    box.Init(Entry(training, 0));
    EXPECT_FALSE(box.SprChecked->ActiveSelf());
    EXPECT_FALSE(box.SprGold->Object().ActiveSelf()) << "a training shows no medals";
    // Any record counts as flown here. The check mark and the green plate follow from it, while
    // the score stays blank.
    box.Init(Entry(training, 1));
    EXPECT_TRUE(box.SprChecked->ActiveSelf());
    EXPECT_EQ(button->Looks[0].Tints.Normal, MissionBox::Completed);
    EXPECT_EQ(box.LblScore->Text, "");
}

TEST_F(LevelBoxesTest, ACatapultStartRefusesALandBasedAircraftUntilACarrierOneIsChosen) {
    MissionBox& box = Mission();
    Master::Aircraft = "C130";
    // The test depends on this aircraft being unable to use a carrier; if its data changed, the
    // refusals below would mean nothing.
    ASSERT_FALSE(Master::SelectedAircraftItem().CarrierEnabled);
    box.Init(Entry("0226", 0));
    EXPECT_FALSE(button->Enabled());
    box.Init(Entry("0125", 0));
    EXPECT_TRUE(button->Enabled()) << "only the catapult starts refuse it";
    Master::Aircraft = "F18";
    // The box is filled again after the change of aircraft, as the check is made while filling.
    // The same call that disabled the button before must now enable it.
    box.Init(Entry("0226", 0));
    EXPECT_TRUE(button->Enabled());

    // Play hands the box's entry on as the selected one, which is where the rest of the game finds
    // it.
    box.Play();
    EXPECT_EQ(Master::SelectedPlayBox->ID, "0226");
}

TEST_F(LevelBoxesTest, AMissionBoxFillsItselfFromItsIdWhenItStarts) {
    auto& box = Make<MissionBox>();
    // The ID has to be set while the object is inactive, since the box looks it up when it starts.
    // Apart from the button, the title is the one part wired here, so the box must also manage
    // without its other labels and medals.
    box.PlayBoxID = "0125";
    box.LblTitle = &box.Object().AddChild("Title").Add<Label>();
    box.Object().SetActive(true);
    game.Advance(0.1f);
    ASSERT_TRUE(box.playBox);
    EXPECT_EQ(box.LblTitle->Text, PlayBox::Find("0125")->ButtonTitle);
}

TEST_F(LevelBoxesTest, FreeFlightAndTrainingBoxesCheckAsTheyAreShown) {
    auto& flight = Make<FreeFlightBox>();
    Handle<Button> flightButton = button;
    flight.OnlyCarrierEnabled = true;
    Master::Aircraft = "C130";
    flight.Object().SetActive(true);
    EXPECT_FALSE(flightButton->Enabled());
    // The aircraft changes while the box is hidden, and showing it again is enough to repeat the
    // check; no frame passes in between.
    flight.Object().SetActive(false);
    Master::Aircraft = "F18";
    flight.Object().SetActive(true);
    EXPECT_TRUE(flightButton->Enabled());

    auto& training = Make<TutorialBox>();
    training.MissionID = "tutorial1";
    training.LblTime = &training.Object().AddChild("Time").Add<Label>();
    training.Object().SetActive(true);
    EXPECT_EQ(training.LblTime->Text, "");
    training.Object().SetActive(false);
    // The key is time_ followed by the MissionID. The box notices the stored time when it is next
    // shown, and the label says that the training is completed, not how long it took.
    Settings::SetFloat("time_tutorial1", 42.5f);
    training.Object().SetActive(true);
    EXPECT_EQ(training.LblTime->Text, Localization::Get("COMPLETED"));
}

TEST_F(LevelBoxesTest, AWorldFlightsPageSaysItsTitleOnceAndThePlannedFlightWhereItGoes) {
    // The summary is made from this shared plan, so the plan has to be loaded first.
    ASSERT_TRUE(KW_Main::FlightPlan.LoadData("LIPX;LIRF;"));
    const PlayBox& plan = *PlayBox::Find(PlayBox::ResumableID);
    EXPECT_EQ(SlideMission::PageCaption(plan), "");
    const std::string summary = SlideMission::TextTitle(plan);
    // The start and the end of the text are fixed, but not the distance between them, which
    // depends on the airport data.
    EXPECT_THAT(summary, testing::StartsWith("LIPX – LIRF · "));
    EXPECT_THAT(summary, testing::EndsWith(" nm"));
    EXPECT_EQ(SlideMission::TextTitle(*PlayBox::Find("0604")), "");

    const PlayBox& mission = *PlayBox::Find("0101");
    // An ordinary mission uses two different texts: the button's title as the caption and its full
    // title on the page.
    EXPECT_EQ(SlideMission::PageCaption(mission), mission.ButtonTitle);
    EXPECT_EQ(SlideMission::TextTitle(mission), mission.Title);
}

} // namespace
} // namespace torvane

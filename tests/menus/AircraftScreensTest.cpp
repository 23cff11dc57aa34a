#include "engine/core/Assets.h"
#include "engine/core/Maths.h"
#include "engine/core/Text.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Animation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/Master.h"
#include "menus/MenuScreenTest.h"
#include "menus/home/AircraftHome.h"
#include "menus/home/AircraftMenuTanks.h"
#include "menus/home/AircraftPresentation.h"
#include "menus/home/AircraftPresentationEvent.h"
#include "menus/home/MenuCameraDrift.h"
#include "menus/home/MenuViewHome.h"
#include "menus/selection/AircraftViews.h"
#include "menus/selection/SelectionViews.h"
#include "menus/selection/Slides.h"
#include "menus/settings/SettingViews.h"
#include "menus/widgets/ActivityIndicator.h"
#include "menus/widgets/UILabelWriter.h"

#include <fmt/format.h>

namespace torvane {
namespace {

/// The menu on the aircraft's views, with what they show.
class AircraftScreensTest : public MenuScreenTest {
protected:
    static MenuViewAircraft& CloseUp() { return *Scene::FindOfType<MenuViewAircraft>(Search::IncludeInactive); }
    /// The models that the close-up's stands hold.
    static int ModelsOnStands() {
        int models = 0;
        for (const auto& stand : CloseUp().Aircrafts) models += stand ? stand->ChildCount() : 0;
        return models;
    }
    static SceneObject& Turntable(std::string_view id) {
        return *Scene::Find("ModelViewer", Search::IncludeInactive)->FindChild(fmt::format("Stands/{}", id));
    }
    static bool Drifting() { return Scene::FindOfType<MenuCameraDrift>()->Enabled(); }
    /// Turns the drifting camera once round the aircraft, `step` degrees at a time, and hands `look` each bearing with
    /// the aircraft's outline on the screen and its leftmost and rightmost points.
    template <class Look>
    void DriftRound(float step, Look&& look) {
        auto& drift = *Scene::FindOfType<MenuCameraDrift>();
        for (float bearing = 0; bearing < 360; bearing += step) {
            drift.Bearing = bearing;
            game.Advance(1.5f);
            const std::vector<Vec2> aircraft = ShowcaseOnScreen();
            ASSERT_FALSE(aircraft.empty()) << "bearing " << bearing;
            const auto [left, right] = std::ranges::minmax(aircraft, {}, &Vec2::x);
            look(bearing, aircraft, left, right);
        }
    }
};

TEST_F(AircraftScreensTest, TheCloseUpShowsOneModelHoweverOftenItOpensAndHomeKeepsTheFuel) {
    Open("Hangar");
    for (int opening = 0; opening < 3; ++opening) {
        Choose("hangar_inspect");
        ASSERT_EQ(Shown(), "Aircraft");
        EXPECT_FALSE(Drifting()) << "the viewer has the camera";
        EXPECT_EQ(ModelsOnStands(), 1) << "opening " << opening;
        ASSERT_TRUE(CloseUp().aircraft);
        EXPECT_EQ(CloseUp().aircraft->Parent()->Name, "F18");
        const SceneObject* shadow = CloseUp().aircraft->FindDescendant("Shadow", Search::IncludeInactive);
        ASSERT_TRUE(shadow);
        EXPECT_FALSE(shadow->ActiveSelf());
        Tap(Key::Escape);
        game.Advance(1);
        ASSERT_EQ(Shown(), "Hangar");
    }

    Choose("hangar_inspect");
    const AircraftMenuTanks& tanks = *CloseUp().aircraft->Get<AircraftMenuTanks>();
    ASSERT_FALSE(tanks.Tanks.empty());
    for (const float fuel : {1.0f, 0.0f}) {
        CloseUp().SldFuel->SetValue(fuel);
        game.Advance(0.1f);
        EXPECT_EQ(tanks.Tanks.front()->ActiveSelf(), fuel == 1) << "the tanks follow the fuel, at " << fuel;
    }
    EXPECT_EQ(CloseUp().LblFuel->Text, MenuViewHangar::FuelText(Master::SelectedAircraftItem(), 0));
    Tap(Key::Escape);
    game.Advance(1);
    EXPECT_EQ(Master::SelectedAircraftItem().GetSettingFuel(), 0) << "Back keeps the new fuel for now";
    EXPECT_FALSE(Settings::Has("F18_Fuel")) << "but does not store it";

    Choose("hangar_inspect");
    CloseUp().SldFuel->SetValue(0.25f);
    const Handle<SceneObject> model = CloseUp().aircraft;
    Choose("aircraft_home");
    EXPECT_EQ(Shown(), "Home");
    EXPECT_EQ(Settings::GetFloat("F18_Fuel", -1), 0.25f);
    EXPECT_FALSE(model) << "Home takes the model away";
    EXPECT_TRUE(Drifting()) << "and gives the camera back to the deck";
}

// And at 16:9, where the aircraft is longer than the room between the cards: home shows it above the summary, and
// the aircraft's own screen, whose card stands high, farther off between the two.
TEST_F(AircraftScreensTest, OnANarrowScreenTheChosenAircraftStandsClearAndLargeBetweenTheCards) {
    for (const Vec2 size : {Vec2(1024, 768), Vec2(960, 600), Vec2(1280, 1024), Vec2(1280, 720)}) {
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        for (const std::string_view view : {"Home", "Aircrafts"}) {
            Open(view);
            // At 16:9 the aircraft's own screen leaves it less room between its cards, which stand high.
            const bool roomy = view == "Home" || size.x / size.y < MenuCameraDrift::CardsAcrossAspect;
            const float least = size.x / (roomy ? 4.0f : 6.0f);
            const std::vector<const SceneObject*> cards = Cards();
            ASSERT_GE(cards.size(), 2u) << view;
            // Once round the deck: the aircraft is widest seen from the side.
            DriftRound(30, [&](float bearing, const std::vector<Vec2>& aircraft, Vec2 left, Vec2 right) {
                const std::string where = fmt::format("{} at {}x{}, bearing {}", view, size.x, size.y, bearing);
                EXPECT_GT(right.x - left.x, least) << where;
                EXPECT_EQ(FramingFault(aircraft, cards), "") << where;
            });
        }
    }
}

// At 16:9 the list stands left and the type's card right, with the aircraft between them: a fighter as large as a
// transport, each as wide, seen from its side, as the room between the two allows.
TEST_F(AircraftScreensTest, AtSixteenByNineTheListFramesEveryTypeAsLargeAsTheRoomBetweenItsCards) {
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1366, 768)}) {
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        for (const AircraftItem& item : Master::Aircrafts) {
            Master::Aircraft = item.ID;
            Open("Aircrafts");
            const std::vector<const SceneObject*> cards = Cards();
            ASSERT_EQ(cards.size(), 2u);
            const Rect list = ScreenRect(*cards[0]), sheet = ScreenRect(*cards[1]);
            const float room = std::max(list.Min.x, sheet.Min.x) - std::min(list.Max().x, sheet.Max().x);
            ASSERT_GT(room, 0);
            float widest = 0;
            DriftRound(30, [&](float bearing, const std::vector<Vec2>& aircraft, Vec2 left, Vec2 right) {
                EXPECT_EQ(FramingFault(aircraft, cards), "")
                    << fmt::format("{} at {}x{}, bearing {}", item.ID, size.x, size.y, bearing);
                widest = std::max(widest, right.x - left.x);
            });
            EXPECT_GT(widest, 0.75f * room)
                << fmt::format("{} at {}x{}: {:.0f} of {:.0f} pixels", item.ID, size.x, size.y, widest, room);
        }
    }
}

// Long transports and short jets alike, all the way round: whole on the screen, clear of the cards, and not lost in
// the distance.
TEST_F(AircraftScreensTest, HomeFramesEveryTypeWholeThroughTheWholeDrift) {
    for (const Vec2 size : {Vec2(1366, 768), Vec2(1024, 768)}) {
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        for (const AircraftItem& item : Master::Aircrafts) {
            Master::Aircraft = item.ID;
            Open("Home");
            const std::vector<const SceneObject*> cards = Cards();
            DriftRound(45, [&](float bearing, const std::vector<Vec2>& aircraft, Vec2 left, Vec2 right) {
                const std::string where = fmt::format("{} at {}x{}, bearing {}", item.ID, size.x, size.y, bearing);
                EXPECT_EQ(FramingFault(aircraft, cards), "") << where;
                EXPECT_GT(right.x - left.x, size.x / 6) << where;
            });
        }
    }
}

/// Whether a word of one to four letters starts at `start`, as a unit does.
bool IsShortWord(const std::string& text, std::size_t start) {
    std::size_t end = start;
    while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
    return end > start && end - start <= 4;
}

/// What is wrong with how a label shows its figures: a number cut at the end of a line or parted from its unit,
/// letters not typed, or more lines than its room.
std::string CutFigures(const Label& label) {
    if (label.VisibleCharacters >= 0 && label.VisibleCharacters < Text::Length(label.Text)) return "not all typed";
    if (label.Size.y > 0 && label.PrintedSize().y > label.Size.y + 0.5f) return "taller than its room";
    const std::string wrapped = label.Wrap(label.Text);
    for (std::size_t i = 0, j = 0; i < wrapped.size(); ++i, ++j) {
        if (wrapped[i] == label.Text[j]) continue;
        if (label.Text[j] == ' ') {
            // A gap that became a line's end, but never between a figure and its unit.
            if (i > 0 && std::isdigit(static_cast<unsigned char>(wrapped[i - 1])) && IsShortWord(wrapped, i + 1))
                return fmt::format("a unit parted from its figure: {}", wrapped.substr(i > 12 ? i - 12 : 0, 24));
            continue;
        }
        // A break that the layout put within a word.
        if (std::isdigit(static_cast<unsigned char>(wrapped[i - 1])) ||
            std::isdigit(static_cast<unsigned char>(wrapped[i + 1])))
            return fmt::format("a number cut: {}", wrapped.substr(i > 12 ? i - 12 : 0, 24));
        --j;
    }
    return {};
}

TEST_F(AircraftScreensTest, EveryTypesFiguresShowWholeInEveryLanguage) {
    const std::vector<std::string> languages = Assets::List("text");
    ASSERT_EQ(languages.size(), 10u);
    // The cards' widths are in canvas units, so the narrowest screen wraps as every other does.
    Screen::SetSize(1024, 768);
    for (const std::string& file : languages) {
        const std::string language = file.substr(0, file.find('.'));
        Master::SetLanguage(language);
        const auto check = [&](std::string_view view, const Label& label) {
            EXPECT_EQ(CutFigures(label), "") << view << ", " << Master::Aircraft << ", " << language << ":\n"
                                             << label.Text;
        };
        for (const AircraftItem& item : Master::Aircrafts) {
            Master::Aircraft = item.ID;
            Open("Home");
            check("Home", *Screen<MenuViewHome>().AircraftDescription->Object().Get<Label>());
            MenuMaster::instance->LoadView("Hangar");
            game.Advance(1);
            Choose("hangar_inspect");
            check("Close-up", *CloseUp().LblAircraftDetails);
        }
        // The list's sheet types each type's figures as it is browsed.
        Master::Aircraft = Master::Aircrafts.front().ID;
        Open("Aircrafts");
        for (std::size_t page = 0; page < Master::Aircrafts.size(); ++page) {
            // Long enough to type the longest.
            game.Advance(8);
            check("Aircrafts", *Screen<MenuViewAircrafts>().slide->Description->Object().Get<Label>());
            Click("Next");
        }
    }
    Master::SetLanguage("english");
}

TEST_F(AircraftScreensTest, TheMenuCameraKeepsTheHorizontalFieldOfAWideScreenOnANarrowOne) {
    MenuCameraDrift drift;
    const auto horizontal = [&](float aspect) {
        return std::atan(std::tan(drift.FittedField(aspect) * DegToRad / 2) * aspect);
    };
    for (const float aspect : {16.0f / 9, 21.0f / 9, 2.4f})
        EXPECT_FLOAT_EQ(drift.FittedField(aspect), drift.FieldOfView);
    for (const float aspect : {4.0f / 3, 1.6f, 1.0f}) EXPECT_NEAR(horizontal(aspect), horizontal(16.0f / 9), 1e-5f);
}

TEST_F(AircraftScreensTest, TheModelViewerLoadsEachAircraftOnceAsItIsBrowsed) {
    Open("Aircrafts");
    const std::string first = Master::Aircraft;
    Click("aircrafts_look");
    game.Advance(0.15f);
    ASSERT_EQ(Shown(), "Aircraft1");
    EXPECT_TRUE(ActivityIndicator::Instance->IsRunning()) << "a moment passes before the model comes";
    // Left before the model came: the spinner goes with the view, and the model comes next time.
    Tap(Key::Escape);
    game.Advance(1);
    EXPECT_FALSE(ActivityIndicator::Instance->IsRunning());
    EXPECT_EQ(Turntable(first).FindChild("Container")->ChildCount(), 0);

    Choose("aircrafts_look");
    EXPECT_EQ(Turntable(first).FindChild("Container")->ChildCount(), 1);
    EXPECT_FALSE(ActivityIndicator::Instance->IsRunning());
    Tap(Key::Escape);
    game.Advance(1);
    Choose("Next");
    const std::string second = Master::Aircraft;
    ASSERT_NE(second, first);
    Choose("aircrafts_look");
    EXPECT_TRUE(Turntable(second).ActiveSelf());
    EXPECT_FALSE(Turntable(first).ActiveSelf()) << "only the aircraft chosen shows";
    EXPECT_EQ(Turntable(second).FindChild("Container")->ChildCount(), 1);
    Tap(Key::Escape);
    game.Advance(1);
    Choose("Prev");
    Choose("aircrafts_look");
    EXPECT_EQ(Turntable(first).FindChild("Container")->ChildCount(), 1) << "a stand loads once";
}

TEST_F(AircraftScreensTest, TheGearButtonLiftsTheModelWithItsGearUpAndSetsItBackDown) {
    Open("Aircrafts");
    Choose("aircrafts_look");
    SceneObject& body = *Turntable(Master::Aircraft).FindChild("Container")->Child(0).FindChild("Model");
    const Vec3 resting = body.LocalPosition();
    const Quat level = body.LocalRotation();
    Animation& gear = *body.Get<Animation>();
    Choose("aircraft_gear");
    game.Advance(5);
    EXPECT_GT(body.LocalPosition().y, resting.y + 1);
    EXPECT_NE(body.LocalRotation(), level);
    EXPECT_NEAR(gear.Progress(), 1, 0.01f) << "gear up";
    Choose("aircraft_gear");
    game.Advance(6);
    EXPECT_EQ(body.LocalPosition(), resting);
    EXPECT_NEAR(std::abs(glm::dot(body.LocalRotation(), level)), 1, 1e-6f);
    EXPECT_NEAR(gear.Progress(), 0, 0.01f) << "gear down";
}

/// One object of its own for each scene animation.
class PresentationEventTest : public GameTest {};

TEST_F(PresentationEventTest, APartTurnsOrMovesWhilePlayedAndComesBackExactlyWhenStopped) {
    SceneObject& part = Scene::Create("Part");
    part.SetLocalPosition({1, 2, 3});
    part.SetLocalEulerAngles({0, 10, 0});
    auto& turn = part.Add<AircraftPresentationEvent_Rotate>();
    turn.target = {0, 90, 0};
    auto& move = part.Add<AircraftPresentationEvent_Translate>();
    move.target = {1, 7, 3};
    game.Advance(1);
    EXPECT_FALSE(turn.Enabled() || move.Enabled()) << "they sleep until played";
    EXPECT_EQ(part.LocalPosition(), Vec3(1, 2, 3));

    turn.Play();
    move.Play();
    game.Advance(4);
    EXPECT_NEAR(part.LocalEulerAngles().y, 90, 0.1f);
    EXPECT_THAT(part.LocalPosition(), IsNear(Vec3(1, 7, 3), 0.01f));
    turn.Stop();
    move.Stop();
    game.Advance(4);
    EXPECT_EQ(part.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(part.LocalEulerAngles(), ToEuler(FromEuler(turn.original)));
    EXPECT_THAT(turn.original, IsNear(Vec3(0, 10, 0), 0.001f));
    EXPECT_FALSE(turn.Enabled() || move.Enabled());
}

TEST_F(PresentationEventTest, AClipPlaysForwardsAndBackFromItsEndAndADelayedPlayWaitsTwoSeconds) {
    SceneObject& part = Scene::Create("Part");
    auto& animation = part.Add<Animation>();
    animation.AddClip("door", 1, [](float) {});
    auto& event = part.Add<AircraftPresentationEvent_PlayAnimation>();
    event.target = &animation;
    event.clip = "door";
    event.Play();
    game.Advance(0.5f);
    EXPECT_NEAR(animation.Progress(), 0.5f, 0.05f);
    event.Stop();
    game.Advance(0.02f);
    EXPECT_GT(animation.Progress(), 0.9f) << "back from the end";
    game.Advance(1.2f);
    EXPECT_EQ(animation.Progress(), 0);
    EXPECT_FALSE(event.isPlaying);

    event.PlayDelayed();
    game.Advance(1.9f);
    EXPECT_FALSE(event.isPlaying);
    game.Advance(0.2f);
    EXPECT_TRUE(event.isPlaying);
}

TEST_F(PresentationEventTest, APanelTurnsToTheMainCameraOnlyWhenAsked) {
    SceneObject& eye = Scene::Create("Eye");
    eye.Tag = "MainCamera";
    eye.Add<Camera>();
    eye.SetPosition({10, 0, 0});
    auto& panel = Scene::Create("Panel").Add<AircraftPresentationPanel>();
    game.Advance(0.1f);
    EXPECT_THAT(panel.Object().Forward(), IsNear(AxisZ, 0.001f));
    panel._Update();
    EXPECT_THAT(panel.Object().Forward(), IsNear(AxisX, 0.001f));
}

/// A stand that follows the choice, without a menu round it.
class AircraftHomeTest : public GameTest {
protected:
    AircraftHomeTest() {
        stand.Container = &stand.Object().AddChild("Container");
        stand.Rotate = false;
    }
    void Wake() {
        stand.SetEnabled(false);
        stand.SetEnabled(true);
        game.Advance(0.1f);
    }
    AircraftHome& stand = Scene::Create("Stand").Add<AircraftHome>();
};

TEST_F(AircraftHomeTest, ShowsTheChosenAircraftAndLoadsItOnlyWhenTheChoiceChanged) {
    Master::Aircraft = "F18";
    Wake();
    ASSERT_EQ(stand.Shown(), "F18");
    const Handle<SceneObject> first = &stand.Container->Child(0);
    Wake();
    EXPECT_EQ(&stand.Container->Child(0), first.Get()) << "the same aircraft is not loaded again";
    Master::Aircraft = "F14";
    Wake();
    EXPECT_EQ(stand.Shown(), "F14");
    EXPECT_EQ(stand.Container->ChildCount(), 1);
    EXPECT_FALSE(first);
    Master::Aircraft = "NOSUCH";
    Wake();
    EXPECT_EQ(stand.Shown(), "") << "an aircraft without a model shows nothing";
}

} // namespace
} // namespace torvane

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "menus/framework/DynamicBuildCode.h"
#include "menus/framework/KHelper.h"
#include "menus/framework/PListManager.h"
#include "menus/widgets/ConsoleLog.h"
#include "menus/widgets/MenuInfoBox.h"
#include "menus/widgets/MenuMessage.h"
#include "menus/widgets/TweenFont.h"
#include "menus/widgets/UIWidgetSimpleFadeIn.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

#include <fstream>

namespace torvane {
namespace {

class MenuWidgetsTest : public EngineTest {
protected:
    MenuInfoBox& Bar() {
        SceneObject& bar = Scene::Create("InfoBar");
        bar.SetActive(false);
        auto& box = bar.Add<MenuInfoBox>();
        box.message = &bar.AddChild("Message").Add<Label>();
        box.detailMessage = &bar.AddChild("Detail").Add<Label>();
        box.DetailButton = &bar.AddChild("DetailButton");
        bar.SetActive(true);
        runtime.Advance(0.1f);
        return box;
    }
    static float Height(const MenuInfoBox& box) { return box.Object().LocalPosition().y; }
};

TEST_F(MenuWidgetsTest, TheInformationBarShowsItsMessageHidesItSixSecondsLaterAndKeepsADetail) {
    MenuInfoBox& box = Bar();
    EXPECT_EQ(MenuInfoBox::instance, &box);
    EXPECT_EQ(Height(box), MenuInfoBox::Hidden);
    EXPECT_FALSE(box.DetailButton->ActiveSelf());

    MenuInfoBox::showMessageIfInstanceAvailable("Plan stored", "");
    runtime.Advance(3);
    EXPECT_EQ(box.message->Text, "Plan stored");
    EXPECT_NEAR(Height(box), MenuInfoBox::MessageShown, 1);
    runtime.Advance(5);
    EXPECT_NEAR(Height(box), MenuInfoBox::Hidden, 1) << "gone six seconds after the message";
    box.Show();
    runtime.Advance(2);
    EXPECT_NEAR(Height(box), MenuInfoBox::Hidden, 1) << "the expired message keeps the bar down";

    box.ShowMessage("Weather", "Fog at the field");
    EXPECT_TRUE(box.DetailButton->ActiveSelf());
    box.Detail();
    runtime.Advance(10);
    EXPECT_NEAR(Height(box), MenuInfoBox::DetailShown, 1) << "a detail stays until it is hidden";
    box.DetailButtonClicked();
    EXPECT_EQ(box.Target(), MenuInfoBox::MessageShown) << "the detail button folds the detail away";
    box.Hide();
    runtime.Advance(3);
    EXPECT_NEAR(Height(box), MenuInfoBox::Hidden, 1);
}

TEST_F(MenuWidgetsTest, ALinkIsForgottenByTheNextMessageWithATextDetail) {
    MenuInfoBox& box = Bar();
    box.ShowMessage("New version", "https://example.invalid/news");
    EXPECT_EQ(box.TargetUrl(), "https://example.invalid/news");
    EXPECT_TRUE(box.DetailButton->ActiveSelf());
    box.ShowMessage("Route", "Three legs, 512 nm");
    EXPECT_EQ(box.TargetUrl(), "");
    EXPECT_EQ(box.detailMessage->Text, "Three legs, 512 nm");
    box.DetailButtonClicked();
    EXPECT_EQ(box.Target(), MenuInfoBox::DetailShown) << "the button toggles the detail, not the old link";
}

TEST_F(MenuWidgetsTest, WithoutABarAMessageOnlyGoesToTheLog) {
    std::string logged;
    Log::Observe([&](Log::Severity, std::string_view line) { logged = line; });
    MenuInfoBox::showMessageIfInstanceAvailable("Lost", "");
    Log::Observe({});
    EXPECT_EQ(logged, "Message Info not available");
}

TEST_F(MenuWidgetsTest, ATypedMessageTypesAtItsRateAfterItsDelayAndGoesAtItsEnd) {
    SceneObject& object = Scene::Create("Typed");
    auto& typed = object.Add<MenuMessage>();
    typed.Label = &object.Add<Label>();
    runtime.Advance(0.1f);

    typed.DisplayMessage("Twenty characters!!", 0); // 19, with no end
    runtime.Advance(0.25f);
    EXPECT_NEAR(Text::Length(typed.Label->Text), 10, 1) << "40 characters a second";
    runtime.Advance(0.5f);
    EXPECT_EQ(typed.Label->Text, "Twenty characters!!");
    runtime.Advance(100);
    EXPECT_TRUE(object.ActiveSelf()) << "a message with no duration stays";

    typed.DisplayMessage("Cleared to land", 1, 0.5f);
    runtime.Advance(0.4f);
    EXPECT_EQ(typed.Label->Text, "") << "nothing before the delay";
    runtime.Advance(0.5f);
    EXPECT_EQ(typed.Label->Text, "Cleared to land");
    runtime.Advance(0.7f);
    EXPECT_FALSE(object.ActiveSelf()) << "gone after delay and duration";
    EXPECT_EQ(typed.Label->Text, "");
}

TEST_F(MenuWidgetsTest, TheConsoleKeepsTheLastLinesAndMarksTheErrors) {
    SceneObject& object = Scene::Create("Console");
    Label& label = object.Add<Label>();
    auto& console = object.Add<ConsoleLog>();
    runtime.Advance(0.1f);
    Log::Info("one\ntwo\nthree");
    EXPECT_EQ(console.logs.size(), 3u) << "a line for each line of the message";
    for (int i = 0; i < 80; ++i) Log::Info("line {}", i);
    Log::Error("Airport compact definition missing: XXXX");
    ASSERT_EQ(console.logs.size(), ConsoleLog::MaxLines);
    EXPECT_EQ(console.logs.front(), "line 6");
    EXPECT_EQ(console.logs.back(), "[!!Error] Airport compact definition missing: XXXX ");
    runtime.Advance(0.1f);
    EXPECT_TRUE(label.Text.ends_with("[FF0000][!!Error] Airport compact definition missing: XXXX [-]\n"));
    EXPECT_TRUE(label.Text.starts_with("[00FF00]line 6[-]\n"));
    object.Get<ConsoleLog>()->SetEnabled(false);
    Log::Info("unseen");
    EXPECT_EQ(console.logs.back(), "[!!Error] Airport compact definition missing: XXXX ");
}

TEST_F(MenuWidgetsTest, AWidgetFadesInEachTimeItIsShownAndHoldsWhileTheGameStands) {
    SceneObject& object = Scene::Create("Faded");
    object.SetActive(false);
    Label& label = object.Add<Label>("Ready");
    object.Add<UIWidgetSimpleFadeIn>();
    runtime.Advance(0.1f);
    object.SetActive(true);
    EXPECT_FLOAT_EQ(label.Tint.a, 0);
    runtime.Advance(0.3f);
    const float partway = label.Tint.a;
    EXPECT_GT(partway, 0.2f);
    EXPECT_LT(partway, 0.6f);
    Time::SetScale(0);
    runtime.Advance(1);
    EXPECT_FLOAT_EQ(label.Tint.a, partway) << "it runs in game time";
    Time::SetScale(1);
    runtime.Advance(1);
    EXPECT_EQ(label.Tint, Color{});
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_FLOAT_EQ(label.Tint.a, 0) << "and again when shown again";
}

TEST_F(MenuWidgetsTest, AFontTweenChangesTheFaceOnceItLeavesItsStart) {
    SceneObject& object = Scene::Create("Title");
    object.SetActive(false);
    Label& label = object.Add<Label>("Hangar");
    auto& tween = object.Add<TweenFont>(0.5f);
    tween.PlaysByItself = false;
    object.SetActive(true);
    runtime.Advance(0.1f);
    EXPECT_EQ(label.Face, Typeface::Regular);
    tween.PlayForward();
    runtime.Advance(0.1f);
    EXPECT_EQ(label.Face, Typeface::Bold);
    tween.PlayReverse();
    runtime.Advance(1);
    EXPECT_FLOAT_EQ(tween.value(), 0);
    EXPECT_EQ(label.Face, Typeface::Regular);
}

TEST(KHelper, NamesTheStarsOfARating) {
    const std::pair<float, const char*> cases[] = {{0.99f, "stars_00"}, {-1, "stars_00"},           {1, "stars_10"},
                                                   {2.49f, "stars_20"}, {4.7f, "stars_45"},         {4.75f, "stars_50"},
                                                   {5, "stars_50"},     {std::nanf(""), "stars_00"}};
    for (const auto& [stars, name] : cases) EXPECT_EQ(KHelper::GetStarsSpriteName(stars), name) << stars;
}

TEST(DynamicBuildCode, WeighsTheVersionsParts) {
    const std::pair<const char*, int> cases[] = {{"2.3.1", 203010}, {"1.10", 110000}, {"", 0},
                                                 {"1.x", 0},        {"1..2", 102000}, {"1.2.3.4", 102030}};
    for (const auto& [version, number] : cases)
        EXPECT_EQ(DynamicBuildCode::VersionToNumber(version), number) << version;
}

TEST(DynamicBuildCode, ReadsItsThreeFieldsAndTheBuildsOwn) {
    std::string build, version, native;
    DynamicBuildCode::Read("1.0.0-17;100000;Linux-\nx86_64\n", build, version, native);
    EXPECT_EQ(build, "1.0.0-17");
    EXPECT_EQ(version, "100000");
    EXPECT_EQ(native, "Linux-x86_64");
    EXPECT_FALSE(DynamicBuildCode::BuildCode().empty());
    EXPECT_EQ(std::to_string(DynamicBuildCode::VersionToNumber(DynamicBuildCode::BuildCode())),
              DynamicBuildCode::VersionCode());
}

TEST(PListManager, ReadsTheTextValuesOnly) {
    TemporaryFolder folder;
    const auto file = folder.Path / "Info.plist";
    std::ofstream(file) << "<plist><dict>\n<key>Name</key><string>Torvane</string>\n"
                           "<key>Count</key><integer>3</integer>\n<key>Name</key><string>Again</string>\n"
                           "</dict></plist>";
    const PListManager list(file);
    EXPECT_TRUE(list.Exists);
    EXPECT_EQ(list["Name"], "Again") << "a later key wins";
    EXPECT_EQ(list["Count"], "") << "not a text";
    EXPECT_FALSE(list.keys.contains("Count"));
    EXPECT_EQ(list["Missing"], "");

    const PListManager none(folder.Path / "none.plist");
    EXPECT_FALSE(none.Exists);
    EXPECT_TRUE(none.keys.empty());
}

} // namespace
} // namespace torvane

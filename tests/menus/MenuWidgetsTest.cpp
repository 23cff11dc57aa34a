/*
 * Exercises the small widgets and helpers of the menu: the information bar, typed messages, the
 * console, fades, font changes, anchors, the blurred backdrop, and a few functions on text and
 * files. The widget tests build a scene object, wire it, let the runtime advance and compare what
 * it shows. Their time steps are chosen to fall on either side of a delay or an end. Several
 * widgets read their settings when they are activated, so they are wired on an inactive object
 * first. The helpers at the end need no scene and are checked by their results alone.
 */
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/Master.h"
#include "menus/framework/DynamicBuildCode.h"
#include "menus/framework/KHelper.h"
#include "menus/framework/PListManager.h"
#include "menus/widgets/ConsoleLog.h"
#include "menus/widgets/MenuInfoBox.h"
#include "menus/widgets/MenuMessage.h"
#include "menus/widgets/ScreenBlurBase.h"
#include "menus/widgets/TweenFont.h"
#include "menus/widgets/UIAnchorMulti.h"
#include "menus/widgets/UIWidgetSimpleFadeIn.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

#include <fstream>

namespace torvane {
namespace {

// Supplies a wired information bar to the tests that need one; the others build their own objects
// on the same runtime.
class MenuWidgetsTest : public EngineTest {
protected:
    // Builds the bar inactive, wires its labels and button, activates it and lets it start. On
    // return it is registered as the shared instance and lies hidden.
    MenuInfoBox& Bar() {
        SceneObject& bar = Scene::Create("InfoBar");
        bar.SetActive(false);
        auto& box = bar.Add<MenuInfoBox>();
        box.message = &bar.AddChild("Message").Add<Label>();
        box.detailMessage = &bar.AddChild("Detail").Add<Label>();
        box.DetailButton = &bar.AddChild("DetailButton");
        box.DetailButton->Add<Button>();
        bar.SetActive(true);
        runtime.Advance(0.1f);
        return box;
    }
    // The bar shows and hides by moving up and down, so its local height tells which of its
    // positions it has reached.
    static float Height(const MenuInfoBox& box) { return box.Object().LocalPosition().y; }
};

TEST_F(MenuWidgetsTest, TheInformationBarShowsItsMessageHidesItSixSecondsLaterAndKeepsADetail) {
    MenuInfoBox& box = Bar();
    EXPECT_EQ(MenuInfoBox::instance, &box);
    EXPECT_EQ(Height(box), MenuInfoBox::Hidden);
    EXPECT_FALSE(box.DetailButton->ActiveSelf());

    MenuInfoBox::showMessageIfInstanceAvailable("Plan stored", "");
    // Three seconds is well within the six a message lasts. Five more make eight, which leaves two
    // for the bar to slide away.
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
    // Longer than the six seconds of a message, so the bar would be gone by now if the open detail
    // did not hold it.
    runtime.Advance(10);
    EXPECT_NEAR(Height(box), MenuInfoBox::DetailShown, 1) << "a detail stays until it is hidden";
    box.DetailButtonClicked();
    // Target changes at once while the bar itself takes time to move, which is why this reads the
    // target and not the height.
    EXPECT_EQ(box.Target(), MenuInfoBox::MessageShown) << "the detail button folds the detail away";
    EXPECT_TRUE(box.DetailButton->Get<Button>()->Focusable);
    box.Hide();
    runtime.Advance(3);
    EXPECT_NEAR(Height(box), MenuInfoBox::Hidden, 1);
    EXPECT_FALSE(box.DetailButton->Get<Button>()->Focusable) << "out of sight, it takes no focus";
}

TEST_F(MenuWidgetsTest, ALinkIsForgottenByTheNextMessageWithATextDetail) {
    MenuInfoBox& box = Bar();
    // A detail that is a web address is kept as a link for the button. The plain text that follows
    // must clear it, or the button would still follow the old link.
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
    // The observer holds a reference to a local variable, so it must be taken off before the test
    // ends. It keeps the last line it hears, and no bar has been built here.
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
    // At 40 characters a second a quarter of a second types 10, and the full 19 take just under
    // half a second.
    runtime.Advance(0.25f);
    EXPECT_NEAR(Text::Length(typed.Label->Text), 10, 1) << "40 characters a second";
    runtime.Advance(0.5f);
    EXPECT_EQ(typed.Label->Text, "Twenty characters!!");
    runtime.Advance(100);
    EXPECT_TRUE(object.ActiveSelf()) << "a message with no duration stays";

    // The 15 characters take 0.375 s after a delay of 0.5 s. The text is empty at 0.4 s, complete
    // at 0.9 s, and gone at 1.6 s. The duration of one second runs from the end of the delay and
    // includes the typing.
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
    auto& label = object.Add<Label>();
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
    // The list holds plain text; the colours are added for the label, red around an error and
    // green around the rest, with a line break after each entry.
    EXPECT_TRUE(label.Text.ends_with("[FF0000][!!Error] Airport compact definition missing: XXXX [-]\n"));
    EXPECT_TRUE(label.Text.starts_with("[00FF00]line 6[-]\n"));
    // A disabled console stops taking lines, so its last entry remains the error.
    object.Get<ConsoleLog>()->SetEnabled(false);
    Log::Info("unseen");
    EXPECT_EQ(console.logs.back(), "[!!Error] Airport compact definition missing: XXXX ");
}

TEST_F(MenuWidgetsTest, AWidgetFadesInEachTimeItIsShownAndHoldsWhileTheGameStands) {
    SceneObject& object = Scene::Create("Faded");
    object.SetActive(false);
    auto& label = object.Add<Label>("Ready");
    object.Add<UIWidgetSimpleFadeIn>();
    runtime.Advance(0.1f);
    object.SetActive(true);
    // Checked without a frame in between: the widget must be transparent as soon as it is
    // activated, or it would flash at full strength first.
    EXPECT_FLOAT_EQ(label.Tint.a, 0);
    runtime.Advance(0.3f);
    const float partway = label.Tint.a;
    EXPECT_GT(partway, 0.2f);
    EXPECT_LT(partway, 0.6f);
    // A scale of 0 stops game time while the runtime goes on for a second. It has to be set back
    // to 1 below, or the fade would not finish.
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
    auto& label = object.Add<Label>("Hangar");
    auto& tween = object.Add<TweenFont>(0.5f);
    // Set before the object is activated, so the tween stays at its start and the first check sees
    // the regular face.
    tween.PlaysByItself = false;
    object.SetActive(true);
    runtime.Advance(0.1f);
    EXPECT_EQ(label.Face, Typeface::Regular);
    tween.PlayForward();
    // A face cannot be blended, so it switches as soon as the value leaves 0, and returns to the
    // regular one when the value is back at 0.
    runtime.Advance(0.1f);
    EXPECT_EQ(label.Face, Typeface::Bold);
    tween.PlayReverse();
    runtime.Advance(1);
    EXPECT_FLOAT_EQ(tween.value(), 0);
    EXPECT_EQ(label.Face, Typeface::Regular);
}

TEST_F(MenuWidgetsTest, AnAnchorPinsToItsSideWithTheOffsetsOfTheDevice) {
    SceneObject& ui = Scene::Create("UI");
    Canvas::AddTo(ui, 5);
    // Sets the fields before activating the object, since an anchor positions itself once and then
    // switches itself off. The two offsets point along different axes, so the result tells which
    // of them was used.
    const auto anchored = [&](UIAnchorMulti::Side side, SceneObject* container) {
        SceneObject& object = ui.AddChild("Anchored");
        object.SetActive(false);
        auto& anchor = object.Add<UIAnchorMulti>();
        anchor.side = side;
        anchor.container = container;
        anchor.widePixelOffset = {0, 10};
        anchor.pixelOffsetAbsolute = {5, 0};
        object.SetActive(true);
        return &anchor;
    };
    // The anchors read this shared width when they position themselves, so it has to be set before
    // they start. A narrow screen takes widePixelOffset.
    Master::OriginalScreenWidth = 800; // a phone
    const Vec2 screen = Canvas::Size();
    // Without a container the anchor uses the whole canvas, whose origin is in the middle, so the
    // bottom lies at minus half the height.
    UIAnchorMulti* bottom = anchored(UIAnchorMulti::Side::Bottom, nullptr);
    UIAnchorMulti* corner = anchored(UIAnchorMulti::Side::TopRight, nullptr);
    SceneObject& tall = ui.AddChild("Tall", {100, 0, 0});
    // The container is twice as tall as the canvas and lies 100 to the right. Its bottom is
    // therefore at -Canvas::Height, and the offset of 10 counts double, as 20.
    tall.Add<Widget>().Size = {200, 2 * Canvas::Height};
    UIAnchorMulti* inside = anchored(UIAnchorMulti::Side::Bottom, &tall);
    runtime.Advance(0.1f);

    EXPECT_EQ(Vec2(bottom->Object().LocalPosition()), Vec2(0, std::nearbyint(-screen.y / 2 + 10)));
    EXPECT_EQ(Vec2(corner->Object().LocalPosition()), Vec2(std::nearbyint(screen.x / 2), screen.y / 2 + 10));
    EXPECT_EQ(Vec2(inside->Object().LocalPosition()), Vec2(100, -Canvas::Height + 20))
        << "pixel offsets grow with the container";
    EXPECT_FALSE(bottom->Enabled()) << "it positions once";

    Master::OriginalScreenWidth = 2048; // a tablet takes the other set
    UIAnchorMulti* tablet = anchored(UIAnchorMulti::Side::Center, nullptr);
    runtime.Advance(0.1f);
    EXPECT_EQ(Vec2(tablet->Object().LocalPosition()), Vec2(5, 0));
}

TEST(ScreenBlurBase, TakesASmallCaptureAndSoftensItsInnerPixels) {
    // The capture is an eighth of the screen each way and comes out even: 1080 / 8 is 135, which
    // becomes 134, while 720 / 8 is already 90.
    EXPECT_EQ(ScreenBlurBase::CaptureSize({1920, 1080}), glm::ivec2(240, 134));
    EXPECT_EQ(ScreenBlurBase::CaptureSize({1280, 720}), glm::ivec2(160, 90));

    // Smooth works in place, from low to high coordinates, so a pixel takes the new values of its
    // left and lower neighbours and the old values of the others. A single bright pixel on black
    // makes this order visible.
    Image image(5, 5, {0, 0, 0, 255});
    image.At(2, 2) = {240, 120, 60, 255};
    ScreenBlurBase::Smooth(image);
    // Below and left of the bright pixel, each has taken a sixth of it: 40 in red. The bright one then takes twice
    // itself and those two: (480 + 40 + 40) / 6.
    EXPECT_EQ(image.At(2, 1).r, 40);
    // Each channel is cut to a whole number: green is (240 + 20 + 20) / 6 = 46.7, kept as 46, and
    // blue (120 + 10 + 10) / 6 = 23.3, kept as 23.
    EXPECT_EQ(image.At(2, 2), (Pixel{93, 46, 23, 255}));
    // The pixel below had taken a sixth of the 40 beside it, which is 6, so the result is 99 / 6,
    // cut to 16.
    EXPECT_EQ(image.At(3, 2).r, (93 + 6) / 6) << "right of it, from the softened centre and the pixel below";
    EXPECT_EQ(image.At(2, 3).r, (93 + 6) / 6);
    // When this pixel was worked out its neighbours were still black, so it stays black although
    // two of them brighten later in the same pass.
    EXPECT_EQ(image.At(1, 1), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(image.At(4, 2), (Pixel{0, 0, 0, 255})) << "the border stays";
}

TEST(ScreenBlurBase, ShowsTheCameraViewSoftenedAndThenSaysSo) {
    // Uses a runtime of its own that draws offscreen, because the blur needs a rendered view. At
    // 128 pixels a side the capture measures 16.
    Runtime runtime{{.Output = RuntimeOptions::Display::Offscreen, .Width = 128, .Height = 128}};
    auto& camera = Scene::Create("Camera").Add<Camera>();
    SceneObject& card = Scene::Create("Card");
    card.SetPosition({0, 0, 5});
    // The material is unlit, so the green reaches the capture without any shading and can be
    // compared directly.
    card.Add<MeshRenderer>(Shapes::Quad(Vec2(20)), Material::Unlit(Color{0, 1, 0}));
    SceneObject& receiver = Scene::Create("Receiver");
    bool told = false;
    struct Ear : Behaviour {};
    receiver.Add<Ear>().Listen("BlurDone", [&] { told = true; });

    SceneObject& backdrop = Scene::Create("Backdrop");
    backdrop.SetActive(false);
    backdrop.Add<Picture>();
    auto& blur = backdrop.Add<ScreenBlurBase>();
    blur.sourceCamera = &camera;
    blur.AtEndTargetObject = &receiver;
    blur.AtEndTargetMessage = "BlurDone";
    backdrop.SetActive(true);
    // Runs four frames more than there are softening passes, which leaves room for the capture
    // itself and for the message at the end. Each frame is both advanced and drawn.
    for (int frame = 0; frame < ScreenBlurBase::Passes + 4; ++frame) {
        runtime.Tick(0.02f);
        runtime.Capture();
    }
    const auto still = blur.GetBlurredTexture();
    ASSERT_TRUE(still);
    EXPECT_EQ(still->Width(), 16);
    const Color centre = still->Pixels().At(8, 8).ToColor();
    EXPECT_GT(centre.g, 0.9f) << "the capture holds the camera's view";
    EXPECT_LT(centre.r, 0.1f);
    EXPECT_TRUE(told);
    // One pixel is a sixteenth of the picture. The part shown must start at pixel 1 or later and
    // end at 15 or earlier, which leaves out the rim that Smooth does not touch.
    const Rect shown = backdrop.Get<Picture>()->UvRect;
    EXPECT_GE(shown.Min.x * 16, 1) << "the unsoftened border is out of sight";
    EXPECT_LE(shown.Max().y * 16, 15);
    runtime.Tick(0.02f);
    EXPECT_FALSE(camera.Object().FindChild("BlurCapture")) << "the capture's camera is gone";

    // Hidden in the frame of the capture, it takes its camera away with it.
    backdrop.SetActive(false);
    // Hiding and showing starts a new capture. After one frame its camera exists as a child of the
    // source camera, outside the backdrop, so hiding the backdrop has to remove it expressly.
    backdrop.SetActive(true);
    runtime.Tick(0.02f);
    ASSERT_TRUE(camera.Object().FindChild("BlurCapture"));
    backdrop.SetActive(false);
    runtime.Tick(0.02f);
    EXPECT_FALSE(camera.Object().FindChild("BlurCapture"));
}

TEST(KHelper, NamesTheStarsOfARating) {
    // Ratings are cut down to a half star, not rounded: 2.49 gives 20 and 4.7 gives 45. The
    // exceptions are at the ends: from 4.75 on it is the full five, and below 1 there are none. A
    // value that is not a number must also end at none.
    const std::pair<float, const char*> cases[] = {{0.99f, "stars_00"}, {-1, "stars_00"},           {1, "stars_10"},
                                                   {2.49f, "stars_20"}, {4.7f, "stars_45"},         {4.75f, "stars_50"},
                                                   {5, "stars_50"},     {std::nanf(""), "stars_00"}};
    for (const auto& [stars, name] : cases) EXPECT_EQ(KHelper::GetStarsSpriteName(stars), name) << stars;
}

TEST(DynamicBuildCode, WeighsTheVersionsParts) {
    // The parts weigh 100000, 1000 and 10, so 2.3.1 gives 200000 + 3000 + 10. An empty part is
    // skipped, so 1..2 counts as 1.2, and a fourth part is ignored. A part that is not a number
    // makes the whole result 0.
    const std::pair<const char*, int> cases[] = {{"2.3.1", 203010}, {"1.10", 110000}, {"", 0},
                                                 {"1.x", 0},        {"1..2", 102000}, {"1.2.3.4", 102030}};
    for (const auto& [version, number] : cases)
        EXPECT_EQ(DynamicBuildCode::VersionToNumber(version), number) << version;
}

TEST(DynamicBuildCode, ReadsItsThreeFieldsAndTheBuildsOwn) {
    std::string build, version, native;
    // The fields are separated by semicolons. The line breaks, one of them in the middle of the
    // last field, must be dropped.
    DynamicBuildCode::Read("1.0.0-17;100000;Linux-\nx86_64\n", build, version, native);
    EXPECT_EQ(build, "1.0.0-17");
    EXPECT_EQ(version, "100000");
    EXPECT_EQ(native, "Linux-x86_64");
    EXPECT_FALSE(DynamicBuildCode::BuildCode().empty());
    // The build's own two values must agree: weighing its build code has to give its version code.
    EXPECT_EQ(std::to_string(DynamicBuildCode::VersionToNumber(DynamicBuildCode::BuildCode())),
              DynamicBuildCode::VersionCode());
}

TEST(PListManager, ReadsTheTextValuesOnly) {
    TemporaryFolder folder;
    const auto file = folder.Path / "Info.plist";
    // The stream is a temporary that closes at the end of this statement, so the file is
    // completely written before it is read below.
    std::ofstream(file) << "<plist><dict>\n<key>Name</key><string>Torvane</string>\n"
                           "<key>Count</key><integer>3</integer>\n<key>Name</key><string>Again</string>\n"
                           "</dict></plist>";
    const PListManager list(file);
    EXPECT_TRUE(list.Exists);
    EXPECT_EQ(list["Name"], "Again") << "a later key wins";
    // A key whose value is not a text is left out of the list, so it reads like a missing one:
    // both give an empty text.
    EXPECT_EQ(list["Count"], "") << "not a text";
    EXPECT_FALSE(list.keys.contains("Count"));
    EXPECT_EQ(list["Missing"], "");

    // A file that does not exist is no error; it gives an empty list, and Exists tells the
    // difference.
    const PListManager none(folder.Path / "none.plist");
    EXPECT_FALSE(none.Exists);
    EXPECT_TRUE(none.keys.empty());
}

} // namespace
} // namespace torvane

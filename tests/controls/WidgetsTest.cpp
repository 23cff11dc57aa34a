/*
 * Builds controls in a scene and drives them the way a finger would, with OnPress, OnDrag and
 * stretches of game time between the calls, then reads back the position, tint, zone value or
 * index that results. Make assembles the object that a control works on, a sprite and a slider
 * beneath it, and hands the control to the test for settings before creation ends. Animations
 * advance through game.Advance, so an expectation placed after it checks a moment in the
 * animation, and one placed straight after a call checks an immediate effect.
 */
#include "controls/widgets/Displays.h"
#include "controls/widgets/SingleControlManager_Hider.h"
#include "controls/widgets/SingleControlManager_Selector.h"
#include "controls/widgets/Sliders.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "support/GameTest.h"

namespace torvane {
namespace {

using Side = SingleControlManager::Side;

class WidgetsTest : public GameTest {
protected:
    // Fixes the screen size that the expected positions are worked out from: with the origin in
    // the middle, the edges lie at x = ±512 and y = ±384.
    WidgetsTest() { Screen::SetSize(1024, 768); }

    /// A control of 50 by 100 units that is drawn twice that size.
    template <class Kind>
    static Kind& Make(std::function<void(Kind&)> prepare = [](Kind&) {}) {
        return *Scene::Create("Control", [&](SceneObject& object) {
                    object.AddChild("Background").Add<Sprite>("", Vec2(50, 100));
                    object.Add<Slider>();
                    Kind& control = object.Add<Kind>();
                    // 200 of the screen's 768 units for a background 100 high gives a scale of 2,
                    // whether the phone or the tablet setting applies.
                    control.phoneHeight = control.tabletHeight = 200.0f / 768;
                    // Runs after the defaults, so a test can replace them.
                    prepare(control);
                }).template Get<Kind>();
    }
};

TEST_F(WidgetsTest, PlacesControlsAgainstTheScreenAndEachOther) {
    auto& corner = Make<SingleControlManager>([](auto& control) {
        control.side = Side::BottomRight;
        control.phonePosition = control.tabletPosition = {-10, 20};
        control.getBoundWidget()->Pivot = Pivots::BottomRight;
    });
    auto& beside = Make<SingleControlManager>([&](auto& control) {
        control.side = Side::TopLeft;
        control.relativeTo = &corner;
    });
    EXPECT_THAT(corner.Object().LocalScale(), IsNear(Vec3(2, 2, 1), 0.001f));
    // The screen's bottom right corner is (512, -384). The offset (-10, 20) is doubled with the
    // control to (-20, 40), which leads to (492, -344).
    EXPECT_THAT(corner.Object().LocalPosition(), IsNear(Vec3(492, -344, 0), 0.01f));
    // The first control is drawn 100 by 200 with its pivot at the bottom right, so its top left
    // corner is (492 - 100, -344 + 200).
    EXPECT_THAT(beside.Object().LocalPosition(), IsNear(Vec3(392, -144, 0), 0.01f));
}

TEST_F(WidgetsTest, BrightensUnderAFingerAndLingersBeforeItDims) {
    auto& control = Make<SingleControlManager_Sprite>();
    // A reference, so the later checks read the tint as it is at that moment.
    const float& alpha = control.getBoundWidget()->Tint.a;
    EXPECT_EQ(alpha, 0.3f);
    control.OnPress(true);
    game.Advance(1);
    control.OnPress(false);
    game.Advance(0.4f);
    EXPECT_EQ(alpha, 1);
    game.Advance(3);
    EXPECT_EQ(alpha, 0.3f);
}

TEST_F(WidgetsTest, ANewHighlightEndsTheOneBefore) {
    auto& help = Make<SingleControlManager>([](auto& control) {
        for (const auto* verb : {"up", "down"})
            control.Object().AddChild(verb).template Add<Sprite>().Object().SetActive(false);
    });
    SceneObject &up = *help.Object().FindChild("up"), &down = *help.Object().FindChild("down");
    help.Evidence("up");
    game.Advance(0.2f);
    help.Evidence("up");
    EXPECT_GT(up.Get<Sprite>()->Tint.a, 0.9f);

    // No time passes between this call and the checks, so the switch from one child to the other
    // has to be immediate.
    help.Evidence("down");
    EXPECT_FALSE(up.ActiveSelf());
    EXPECT_TRUE(down.ActiveSelf());
    help.StopEvidence();
    EXPECT_FALSE(down.ActiveSelf());
}

TEST_F(WidgetsTest, AZoneSliderTakesItsPartnerAlongOnlyBelowTheRelease) {
    using Zone = SingleControlManager_SliderZoneAutoReturn;
    Zone &held = Make<Zone>(), &partner = Make<Zone>();
    held.linkedSlider = {&partner};
    partner.SetPrimaryZoneValue(0.5f);
    held.SetPrimaryZoneValue(1);
    held.OnPress(true);
    game.Advance(0.2f);
    EXPECT_NEAR(partner.PrimaryZoneValue(), 0.5f, 0.001f);

    // At slider value 0 the secondary zone is fully taken, and now the partner follows, which it
    // did not do while the held slider stood in its primary zone.
    held.Object().Get<Slider>()->SetValue(0);
    game.Advance(0.2f);
    EXPECT_EQ(partner.SecondaryZoneValue(), 1);
    held.OnPress(false);
    game.Advance(1);
    EXPECT_NEAR(partner.SecondaryZoneValue(), 0, 0.001f);
}

TEST_F(WidgetsTest, TheSelectorTurnsTheWayOfTheDrag) {
    auto& selector = Make<SingleControlManager_Selector>();
    // The drags share one selector, so each index builds on the one before: (3, 3) leaves 2 as it
    // is, (5, 4) steps to 1 and (1, 9) to 0.
    for (const auto& [drag, index] : {std::pair{Vec2(0, -6), 2}, {{3, 3}, 2}, {{5, 4}, 1}, {{1, 9}, 0}}) {
        selector.OnPress(true);
        selector.OnDrag(drag);
        selector.OnPress(false);
        EXPECT_EQ(selector.SelectedIndex(), index);
    }
}

TEST_F(WidgetsTest, ASlidingPanelTurnsBackHalfWayAndSaysWhenItIsGone) {
    auto& card = Make<SingleControlManager>([](auto& control) { control.manageSizeAndPos = false; });
    auto& hider = *Scene::Create("Drawer", [&](SceneObject& object) {
                       auto& added = object.Add<SingleControlManager_Hider>();
                       added.target = &card;
                       added.hideDirection = SingleControlManager_Hider::HideDirection::Right;
                   }).Get<SingleControlManager_Hider>();
    // Counts arrivals over both calls, so an interrupted slide that announced itself as well would
    // show up as a wrong count.
    int arrivals = 0;
    hider.Listen("Hided", [&] { ++arrivals; });
    hider.SetHide(false);
    game.Advance(0.1f);
    EXPECT_LT(hider.Object().LocalPosition().x, 50);
    hider.SetHide(true);
    game.Advance(3);
    EXPECT_EQ(hider.Object().LocalPosition().x, 100);
    EXPECT_EQ(arrivals, 1);
}

} // namespace
} // namespace torvane

/*
 * Drives two camera controllers and checks where they leave the camera: a hangar presentation with
 * a drag controller beside it, and a model viewer. The hangar tests either call the presentation's
 * methods directly, passing their own frame times, or feed mouse and finger input through
 * game.Advance and read the messages the drag controller sends. Both fixtures use a screen of 1000
 * by 1000, so a pixel is a thousandth of its width. Input needs a frame between a press and a
 * move, because the controllers compare positions from one frame to the next.
 */
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"
#include "game/Master.h"
#include "menus/home/AircraftPresentation.h"
#include "menus/home/RotateAR1.h"
#include "menus/home/RotateHangar.h"
#include "support/GameTest.h"

namespace torvane {
namespace {

/// Hears what the drag controller tells its object.
struct Ear : Behaviour {
    using Behaviour::Listen;
};

/// A camera with the presentation of three shots round a point at the origin, and the drag controller beside it.
class HangarTest : public GameTest {
protected:
    // Runs after the members below are initialised, so the camera, both controllers and the
    // request list exist before they are wired. The centre is a bare object left at the origin,
    // which is the point the orbit tests measure angles from.
    HangarTest() {
        Screen::SetSize(1000, 1000);
        Master::InputKeyboard = true;
        presentation.targetCamera = &camera;
        presentation.center = &Scene::Create("Center");
        presentation.fader = &Scene::Create("Fader").Add<Sprite>("", Vec2(10));
        // The three shots differ in length alone. The zero stands for a shot without a length of
        // its own, which the first test expects to last 8 seconds. NoiseAmount is zeroed so that
        // camera positions can be compared with exact points on the path.
        for (const float seconds : {0.0f, 3.0f, 5.0f}) {
            auto& set = Scene::Create("Shot").Add<AircraftPresentationSet>();
            set.duration = seconds;
            set.from = {10, 2, 0};
            set.to = {0, 2, 10};
            set.NoiseAmount = 0;
            presentation.sets.emplace_back(&set);
        }
        // The ear sits on the camera's own object, beside the controllers, and so hears what is
        // sent to that object. One handler counts starts and the other keeps the requests in
        // order, which lets a test compare successive ones.
        auto& ear = camera.Object().Add<Ear>();
        ear.Listen("StartCustomRotation", [this] { ++starts; });
        ear.Listen<Vec3>("CustomRotation", [this](const Vec3& delta) { requests.push_back(delta); });
    }

    // Declaration order matters here: members are initialised from top to bottom, and the two
    // controllers are added to the object of the camera declared before them.
    Camera& camera = Scene::Create("Camera").Add<Camera>();
    AircraftPresentation& presentation = camera.Object().Add<AircraftPresentation>();
    RotateHangar& rotate = camera.Object().Add<RotateHangar>();
    int starts = 0;
    std::vector<Vec3> requests;
};

TEST_F(HangarTest, EachShotDiffersFromTheLastTwoAndTakesItsOwnLength) {
    for (int draw = 0; draw < 40; ++draw) {
        const int before = presentation.prevSet, last = presentation.currentSet;
        presentation.NewSet();
        // With indices 0, 1 and 2, which add up to 3, the shot that is neither of the last two is
        // 3 - before - last: after 0 and then 2 it must be 1. While prevSet is still negative
        // there is no such pair, and the draw need only differ from the last shot.
        if (before >= 0) {
            EXPECT_EQ(presentation.currentSet, 3 - before - last) << "draw " << draw;
        }
        EXPECT_NE(presentation.currentSet, last);
        const float own = presentation.sets[presentation.currentSet]->duration;
        EXPECT_EQ(presentation.stepDuration, own > 0 ? own : 8);
    }
}

TEST_F(HangarTest, FewerThanThreeShotsAlternateOrRepeat) {
    presentation.sets.resize(2);
    presentation.NewSet();
    const int first = presentation.currentSet;
    presentation.NewSet();
    // Two shots leave no third to turn to, so the index flips between 0 and 1.
    EXPECT_EQ(presentation.currentSet, 1 - first);
    // currentSet may be 1 at this point, past the end of the shortened list. The next draw has to
    // come back to 0, although that may repeat the last shot.
    presentation.sets.resize(1);
    presentation.NewSet();
    EXPECT_EQ(presentation.currentSet, 0);
    presentation.sets.clear();
    presentation.NewSet(); // Nothing to play, and nothing breaks.
    presentation.OnFrame(0.1f);
}

TEST_F(HangarTest, EachShotFadesInAndOutOfBlackAlongItsPath) {
    AircraftPresentationSet& shot = *presentation.sets[1];
    // Having played 0 and then 2, the draw can choose nothing but 1, the shot of three seconds.
    // This makes a random choice predictable.
    presentation.prevSet = 0;
    presentation.currentSet = 2;
    presentation.NewSet();
    ASSERT_EQ(presentation.currentSet, 1);
    // The black is half gone 0.15 s after the start and half back 0.15 s before the end. The
    // position moves evenly over three seconds: 0.15 s is a twentieth of the way, which takes x
    // from 10 to 9.5 and z from 0 to 0.5.
    const struct {
        float seconds, alpha;
        Vec3 at;
    } cases[] = {
        {0, 1, {10, 2, 0}}, {0.15f, 0.5f, {9.5f, 2, 0.5f}}, {1.5f, 0, {5, 2, 5}}, {2.85f, 0.5f, {0.5f, 2, 9.5f}}};
    float shown = 0;
    for (const auto& c : cases) {
        // OnFrame takes the time since the previous frame, not the time into the shot, so the
        // steps are 0, 0.15, 1.35 and 1.35 seconds.
        presentation.OnFrame(c.seconds - shown);
        shown = c.seconds;
        EXPECT_NEAR(presentation.faderAlpha(), c.alpha, 0.001f) << c.seconds;
        EXPECT_THAT(camera.Object().Position(), IsNear(c.at, 0.001f)) << c.seconds;
    }
    // This brings the total to the full three seconds. Since a draw does not repeat the last shot
    // while others remain, an index other than 1 shows that a new one was drawn.
    presentation.OnFrame(0.15f);
    EXPECT_NE(presentation.currentSet, 1) << "the shot ended in black and the next began";
    EXPECT_EQ(shot.POVfrom, camera.FieldOfView);
}

TEST_F(HangarTest, AShotOrACentreThatIsGoneIsNoLongerReached) {
    presentation.sets[1]->Object().Destroy();
    presentation.center->Destroy();
    // After this frame the handles to the destroyed objects test false. The empty handle still
    // takes up its place in the list, so index 1 can still be drawn below.
    game.Advance(0.1f);
    ASSERT_FALSE(presentation.sets[1]);
    ASSERT_FALSE(presentation.center);

    presentation.prevSet = 0;
    presentation.currentSet = 2;
    presentation.NewSet();
    ASSERT_EQ(presentation.currentSet, 1);
    EXPECT_EQ(presentation.stepDuration, 8) << "a shot that is gone takes the default length";
    const Vec3 before = camera.Object().Position();
    presentation.OnFrame(1);
    EXPECT_EQ(camera.Object().Position(), before) << "and moves nothing";
    // The same calls a drag leads to: the start, a frame, then a request. The camera must stay put
    // throughout, as there is no centre to measure the orbit from.
    presentation.StartCustomRotation();
    presentation.OnFrame(0.1f);
    presentation.CustomRotation({10, 10, 0});
    EXPECT_EQ(camera.Object().Position(), before) << "no orbit round a centre that is gone";
}

TEST_F(HangarTest, TheOrbitKeepsBetweenFiveAndEightyFiveDegreesAndTheZoomWithinItsRange) {
    // Puts the camera 20 units from the origin at the given height angle, with x at 0. At 80
    // degrees that is about (0, 19.7, 3.5).
    const auto placeAt = [this](float elevation) {
        camera.Object().SetPosition(Vec3(0, std::sin(elevation * DegToRad), std::cos(elevation * DegToRad)) * 20.0f);
        camera.Object().LookAt({});
    };
    // Reads the angle back from the position alone, as height over horizontal distance, so it
    // holds for any turn about the vertical.
    const auto elevation = [this] {
        const Vec3 at = camera.Object().Position();
        return std::atan2(at.y, Length(Vec3(at.x, 0, at.z))) * RadToDeg;
    };
    placeAt(80);
    // A request that would leave the range is dropped, not shortened: 80 + 10 would pass 85, and
    // the camera stays at 80 instead of moving to 85. Likewise 8 - 10 further down leaves it at 8,
    // not at 5.
    presentation.CustomRotation({0, 10, 0});
    EXPECT_NEAR(elevation(), 80, 0.01f);
    presentation.CustomRotation({0, -10, 0});
    EXPECT_NEAR(elevation(), 70, 0.01f);
    placeAt(8);
    presentation.CustomRotation({0, -10, 0});
    EXPECT_NEAR(elevation(), 8, 0.01f);
    // A quarter turn carries the camera from the z axis to the negative x axis, to about (-19.8,
    // 2.8, 0).
    presentation.CustomRotation({90, 0, 0});
    EXPECT_NEAR(elevation(), 8, 0.01f) << "a turn about the vertical keeps the height";
    EXPECT_THAT(camera.Object().Position(),
                IsNear(Vec3(-std::cos(8 * DegToRad) * 20, std::sin(8 * DegToRad) * 20, 0), 0.01f));
    // Unlike the height angle, the zoom stops at its limit: 60 with a request of 100 ends at 80,
    // and with -100 at 30.
    camera.FieldOfView = 60;
    presentation.CustomRotation({0, 0, 100});
    EXPECT_EQ(camera.FieldOfView, 80);
    presentation.CustomRotation({0, 0, -100});
    EXPECT_EQ(camera.FieldOfView, 30);
}

TEST_F(HangarTest, ADragStartsOnceAndItsOrbitGlidesToRest) {
    // With the presentation switched off, the drag is judged by the messages the ear collects and
    // not by where the camera goes.
    presentation.SetEnabled(false);
    InputFeed::MoveMouse({500, 500});
    InputFeed::SetMouseButton(MouseButton::Left, true);
    game.Advance(0.1f);
    InputFeed::MoveMouse({530, 500});
    game.Advance(0.1f);
    EXPECT_EQ(starts, 0) << "three hundredths of the screen are no drag yet";
    EXPECT_TRUE(requests.empty());
    // One frame a move, and let go while still moving: a flick.
    for (const float x : {600.0f, 650.0f, 700.0f}) {
        InputFeed::MoveMouse({x, 500});
        game.Advance(0.02f);
    }
    EXPECT_EQ(starts, 1);
    ASSERT_FALSE(requests.empty());
    EXPECT_LT(requests.back().x, 0) << "a drag to the right orbits the other way";
    InputFeed::SetMouseButton(MouseButton::Left, false);
    // Forgets the requests made while the button was held, so those that follow belong to the
    // glide.
    requests.clear();
    game.Advance(8);
    // The loop below compares neighbours and would pass without checking anything on an empty or
    // single-entry list, hence the minimum first.
    ASSERT_GT(requests.size(), 3u);
    for (std::size_t i = 1; i < requests.size(); ++i) EXPECT_LT(Length(requests[i]), Length(requests[i - 1]));
    const std::size_t settled = requests.size();
    game.Advance(1);
    EXPECT_EQ(requests.size(), settled) << "it falls silent once the request is spent";
    EXPECT_EQ(starts, 1);
}

TEST_F(HangarTest, PressesBelowTheBandDoNotDrag) {
    presentation.SetEnabled(false);
    InputFeed::MoveMouse({500, 100});
    InputFeed::SetMouseButton(MouseButton::Left, true);
    game.Advance(0.1f);
    // A sideways move of 400 pixels is twice the one that started a drag in the test above, so
    // only the height of the press can be what refuses it.
    InputFeed::MoveMouse({900, 150});
    game.Advance(0.5f);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(requests.empty());
}

TEST_F(HangarTest, OneFingerOrbitsAndAPinchZooms) {
    Master::InputKeyboard = false;
    presentation.SetEnabled(false);
    InputFeed::SetFinger(1, {400, 500});
    game.Advance(0.05f);
    // The finger moves left and the request is positive, the mirror of the mouse drag to the right
    // that gave a negative one.
    InputFeed::SetFinger(1, {200, 500});
    game.Advance(0.05f);
    EXPECT_EQ(starts, 1);
    ASSERT_FALSE(requests.empty());
    EXPECT_GT(requests.back().x, 0);
    InputFeed::LiftFinger(1);
    // Lets the glide of the first finger run out before the list is cleared. Otherwise its late
    // requests could be taken for those of the pinch.
    game.Advance(8);
    requests.clear();
    InputFeed::SetFinger(1, {400, 500});
    InputFeed::SetFinger(2, {600, 500});
    game.Advance(0.05f);
    // The gap between the fingers grows from 200 to 400 pixels while the first one stands still. A
    // negative z narrows the field of view, as the orbit test shows, and x stays 0 because a pinch
    // does not turn the camera.
    InputFeed::SetFinger(2, {800, 500});
    game.Advance(0.05f);
    ASSERT_FALSE(requests.empty());
    EXPECT_LT(requests.back().z, 0) << "fingers apart zoom in";
    EXPECT_EQ(requests.back().x, 0);
}

/// The model viewer, in manual mode, with its camera.
class ModelViewerTest : public GameTest {
protected:
    // Automatic rotation is off so that the angles change through the fed input alone. The camera
    // is handed over before Reset, which starts each test from the same angle and zoom.
    ModelViewerTest() {
        Screen::SetSize(1000, 1000);
        Master::InputKeyboard = true;
        viewer.AutoRotate = false;
        viewer.AircraftCamera = &camera.Object();
        viewer.Reset();
    }
    // Gives the drags of these tests the same last argument. The name hides the inherited one, so
    // the call inside has to be qualified.
    void Drag(MouseButton button, Vec2 from, Vec2 to) { GameTest::Drag(button, from, to, 4); }

    RotateAR1& viewer = Scene::Create("Model").Add<RotateAR1>();
    Camera& camera = Scene::Create("AircraftCamera").Add<Camera>();
};

TEST_F(ModelViewerTest, SwingsFromStraightAheadToItsDefaultAngleAndBackOnAClick) {
    game.Advance(4);
    // The pan runs from the middle to 1 in each direction, and the last drag test shows that 1
    // means 180 degrees across and 40 up. The default pan of -0.4 across therefore gives -72
    // degrees.
    EXPECT_NEAR(viewer.currentX, -72, 0.01f);
    EXPECT_NEAR(viewer.currentY, 12, 0.01f);
    EXPECT_NEAR(camera.FieldOfView, 60, 0.01f);
    // The order of the turns matters: the arm of 20 units is first tilted by 12 degrees about x,
    // then swung about the vertical. The swing has the opposite sign to currentX.
    const Vec3 expected = AngleAxis(72, AxisY) * (AngleAxis(12, AxisX) * Vec3(0, 0, -20));
    EXPECT_THAT(camera.Object().Position(), IsNear(expected, 0.01f));

    // A drag that ends where it began counts as a click, which sets the pan to zero instead of
    // adding to it.
    Drag(MouseButton::Left, {500, 600}, {500, 600});
    EXPECT_EQ(viewer.TargetPan, Vec2());
    EXPECT_NEAR(viewer.currentX, 0, 0.01f);
    EXPECT_NEAR(viewer.currentY, 0, 0.01f);
    EXPECT_THAT(camera.Object().Position(), IsNear(Vec3(0, 0, -20), 0.01f));
}

TEST_F(ModelViewerTest, ADragIsKeptAndNeverSwingsOrZoomsTooFar) {
    Drag(MouseButton::Left, {500, 600}, {400, 600});
    EXPECT_NEAR(viewer.TargetPan.x, 0.1f, 0.001f) << "from -0.4 by a tenth of the screen, five times over";
    // Once the button is up the movement is part of TargetPan, and the delta is back at zero for
    // the next drag.
    EXPECT_EQ(viewer.TargetPanDelta, Vec2());
    for (int i = 0; i < 3; ++i) {
        // A single pass to the left is worth 0.8 of the screen times five, or 4, far more than the
        // pan's whole range. Repeating it shows that the pan stays at its limit. The right button
        // widens the view on the way left and narrows it on the way right.
        Drag(MouseButton::Left, {900, 890}, {100, 410});
        Drag(MouseButton::Right, {900, 600}, {100, 600});
    }
    EXPECT_EQ(viewer.TargetPan, Vec2(1, 1));
    EXPECT_NEAR(viewer.currentX, 180, 0.01f);
    EXPECT_NEAR(viewer.currentY, 40, 0.01f);
    EXPECT_NEAR(camera.FieldOfView, 90, 0.01f);
    for (int i = 0; i < 3; ++i) Drag(MouseButton::Right, {100, 600}, {900, 600});
    EXPECT_NEAR(camera.FieldOfView, 30, 0.01f);
    Drag(MouseButton::Left, {500, 200}, {100, 200});
    EXPECT_EQ(viewer.TargetPan, Vec2(1, 1)) << "pressed below its band";
}

TEST_F(ModelViewerTest, OneFingerSwingsAndATapReturns) {
    Master::InputKeyboard = false;
    InputFeed::SetFinger(1, {500, 600});
    // A frame with the finger down gives the move a starting point. The result then equals that of
    // the mouse drag over the same distance: -0.4 + 5 × 0.1 = 0.1.
    game.Advance(0.1f);
    InputFeed::SetFinger(1, {400, 600});
    game.Advance(0.1f);
    InputFeed::LiftFinger(1);
    game.Advance(0.1f);
    EXPECT_NEAR(viewer.TargetPan.x, 0.1f, 0.001f);
    InputFeed::SetFinger(1, {500, 600});
    game.Advance(0.1f);
    InputFeed::LiftFinger(1);
    // Leaves time for the camera to swing back, since the tap resets the target at once but the
    // angle follows gradually.
    game.Advance(4);
    EXPECT_EQ(viewer.TargetPan, Vec2());
    EXPECT_NEAR(viewer.currentX, 0, 0.01f);
}

} // namespace
} // namespace torvane

/*
 * Flies an aircraft and measures the camera against it: framing on the first frame, steadiness at
 * several frame rates, panning, the view after a crash and the zoom of a replay camera. The tests
 * read the level's one main camera, whichever view or replay camera is driving it. Framing and
 * steadiness are judged from drawn poses, while the pan and crash tests read the objects' own
 * directions and positions.
 */
#include "cameras/ReplayCameraKinds.h"
#include "engine/render/Camera.h"
#include "support/CockpitTest.h"

namespace torvane {
namespace {

class FlightCamerasTest : public CockpitTest {
protected:
    static Camera& Lens() { return *TheLevel().MainCamera->Get<Camera>(); }
    /// Where the aircraft is drawn, in the camera's axes.
    static Vec3 AircraftInView() {
        const auto camera = TheLevel().MainCamera->Drawn();
        // In the camera's axes z is the distance ahead, so a positive z puts the aircraft in front
        // of the lens.
        return Inverse(camera.Rotation) * Vec3(Player().Object().Drawn().Position - camera.Position);
    }
};

// Drawn from where the camera was made, the canyon's cliffs would hang in the sky over the briefing's first frame.
TEST_F(FlightCamerasTest, TheBriefingsFirstFrameLooksAtTheAircraft) {
    for (const std::string_view entry : {std::string_view("0229"), OnTheCatapult}) {
        SCOPED_TRACE(entry);
        Master::SelectedPlayBox = PlayBox::Find(entry);
        // As drawn at the end of the scene's first frame.
        game.Enter(Master::SelectedPlayBox->sceneName());
        const Vec3 seen = AircraftInView();
        EXPECT_GT(seen.z, 0);
        EXPECT_LT(Length(seen), 2 * Player().CameraDistance);
    }
}

TEST_F(FlightCamerasTest, TheChaseViewDoesNotJudderAtAnyFrameRate) {
    Fly(InTheAir);
    Hold(KeyOf('s'), 10);
    Hold(Key::Right, 0.4f);
    game.Advance(2);
    for (const float fps : {24.0f, 60.0f, 144.0f}) {
        // The new frame rate runs for a moment before the first gap is taken.
        game.Advance(0.2f, fps);
        Vec3 before = AircraftInView();
        for (int frame = 0; frame < 60; ++frame) {
            game.Tick(1 / fps);
            // Were either of the two drawn a step late, the gap would be metres.
            ASSERT_THAT(AircraftInView(), IsNear(before, 0.01f + 1 / fps)) << fps;
            // Comparing neighbouring frames lets a slow drift pass but not a jump. The tolerance
            // is about 0.05 at 24 frames a second and 0.017 at 144.
            before = AircraftInView();
        }
    }
}

TEST_F(FlightCamerasTest, AFullPanLooksAtTheNoseAndAClickSwingsBack) {
    Fly(InTheAir);
    // Gives 1 when the camera faces the way the aircraft does and -1 when it looks straight back
    // at the nose.
    const auto facing = [] { return Dot(TheLevel().MainCamera->Forward(), Player().Object().Forward()); };
    InputFeed::MoveMouse({640, 360});
    InputFeed::SetMouseButton(MouseButton::Left, true);
    game.Advance(0.1f);
    InputFeed::MoveMouse({100, 360});
    game.Advance(3);
    InputFeed::SetMouseButton(MouseButton::Left, false);
    game.Advance(0.1f);
    EXPECT_LT(facing(), -0.9f);
    Click("InGame");
    game.Advance(3);
    EXPECT_GT(facing(), 0.9f);
}

TEST_F(FlightCamerasTest, AfterACrashInsideTheCockpitTheCameraLooksOnFromAboveTheSeaTheRightWayUp) {
    for (const int view : {Views::Cockpit, Views::HeadUp}) {
        Fly(InTheAir);
        while (TheLevel().CameraView != view) TheLevel().NextCameraView();
        game.Advance(0.5f);
        // Upside down and sinking.
        Player().Object().SetPosition(Player().Object().Position() * Vec3(1, 0, 1) - 3.0f * AxisY);
        Player().Object().SetEulerAngles({10, 70, 180});
        Player().CollisioneTerra();
        // Allows 300 steps of 0.02 s, 6 s in all, so a level that does not end fails the assertion
        // below instead of hanging the test.
        for (int frame = 0; frame < 300 && !TheLevel().HasEnded(); ++frame) game.Tick(0.02f);
        ASSERT_TRUE(TheLevel().HasEnded()) << view;
        // The waits add up, so the second look comes 2.1 s after the loop above.
        for (const float seconds : {0.1f, 2.0f}) {
            game.Advance(seconds);
            const SceneObject& camera = *TheLevel().MainCamera;
            EXPECT_GT(camera.Position().y, 0) << view << " after " << seconds << " s";
            EXPECT_GT(camera.Up().y, 0.5f) << view << " after " << seconds << " s";
        }
    }
}

TEST_F(FlightCamerasTest, ALongLensNarrowsWithDistance) {
    Open(InTheAir);
    SceneObject& tripod = Scene::Create("Tripod");
    tripod.Add<ReplayCameraZoom>().SetEnabled(true);
    // Each row packs a distance in metres with the field of view and near clip expected there.
    // From 500 to 900 m the view narrows from 12.875 to 11 and the near plane moves out from 2 to
    // 300.
    for (const Vec3 expected : {Vec3(500, 12.875f, 2), Vec3(900, 11, 300)}) {
        tripod.SetPosition(Player().Object().Position() + AxisX * expected.x);
        game.Advance(0.1f);
        EXPECT_NEAR(Lens().FieldOfView, expected.y, 0.01f);
        EXPECT_NEAR(Lens().NearClip, expected.z, 0.1f);
    }
}

} // namespace
} // namespace torvane

/*
 * Feeds mouse drags and finger positions to a touch camera and reads the resulting pan and zoom
 * back from the input hub.
 */
#include "cameras/CameraTouch.h"

#include "controls/InputManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "game/Master.h"
#include "support/GameTest.h"

namespace torvane {
namespace {

class CameraTouchTest : public GameTest {
protected:
    CameraTouchTest() {
        Screen::SetSize(1000, 1000);
        Master::GameState = eGameState::PLAYING;
        Scene::Create("CameraGroup").Add<CameraTouch>();
    }

    void Drag(MouseButton button, Vec2 from, Vec2 to) { GameTest::Drag(button, from, to, 2); }
    void Finger(int id, Vec2 at) {
        InputFeed::SetFinger(id, at);
        game.Advance(0.1f);
    }
    /// Pan and zoom.
    Vec3 Look() const { return {hub.PanAngle, hub.Zoom}; }

    // A member initialiser runs before the constructor's body, so the hub exists before the camera
    // is added there.
    InputManager& hub = Scene::Create("InputManager").Add<InputManager>();
};

TEST_F(CameraTouchTest, DragsAddUpAndAClickUndoesThem) {
    Drag(MouseButton::Left, {100, 500}, {500, 500});
    EXPECT_EQ(Look(), Vec3()) << "it began at the edge";
    Drag(MouseButton::Left, {500, 500}, {400, 500});
    Drag(MouseButton::Left, {500, 500}, {200, 600});
    Drag(MouseButton::Right, {500, 500}, {600, 500});
    // A drag of 100 pixels is worth 0.5, so the 400 pixels to the left would come to 2 but stop at
    // 1.
    EXPECT_THAT(Look(), IsNear(Vec3(1, -0.5f, -0.5f), 0.001f));
    // Ten pixels of travel still count as a click.
    Drag(MouseButton::Left, {500, 500}, {510, 500});
    EXPECT_THAT(Look(), IsNear(Vec3(), 0.001f));
}

TEST_F(CameraTouchTest, ACancelledFingerEndsThePinchLikeALiftedOne) {
    Master::InputKeyboard = false;
    Finger(1, {400, 500});
    Finger(2, {600, 500});
    Finger(2, {500, 500});
    InputFeed::LiftFinger(2, true);
    game.Advance(0.1f);
    // The pinch closed from 200 to 100 pixels for a zoom of 0.5; the remaining finger must now pan
    // by 0.5 and leave the zoom alone.
    Finger(1, {300, 500});
    game.Advance(2);
    EXPECT_THAT(Look(), IsNear(Vec3(0.5f, 0, 0.5f), 0.001f));
}

} // namespace
} // namespace torvane

/*
 * Enters the controller's scene with no host and checks what it does by itself: the switches for
 * the chosen aircraft, and keys that may ask but not act. Launch sets role, aircraft and play box
 * before it enters the scene; Deliver then supplies the packets a host would send.
 */
#include "aircraft/StateManager.h"
#include "controls/ControlPanelManager.h"
#include "remote/RemoteController.h"
#include "remote/RemoteTest.h"

namespace torvane {
namespace {

/// The controller's scene, with no host at the other end.
class ControllerSceneTest : public RemoteTest {
protected:
    void Launch(std::string_view aircraft) {
        BecomeController();
        Master::Aircraft = aircraft;
        Master::SelectedPlayBox = PlayBox::Find(OnTheCatapult);
        game.Enter("remote");
        game.Advance(0.1f);
    }
    // Looked up anew at each call, since a second Launch enters the scene again and may replace
    // the panel.
    static const ControlPanelManager& Panel() { return *ControlPanelManager::instance; }
};

TEST_F(ControllerSceneTest, ThePanelHasTheSwitchesOfTheChosenType) {
    Launch("F14");
    EXPECT_TRUE(Panel().ControlsWings->ActiveSelf());
    EXPECT_FALSE(Panel().ControlsVertical->ActiveSelf());
    Launch("F35");
    EXPECT_TRUE(Panel().ControlsVertical->ActiveSelf());
    EXPECT_FALSE(Panel().ControlsWings->ActiveSelf());
    EXPECT_TRUE(StateManager::ActiveStateManager->ControlModeFull &&
                StateManager::ActiveStateManager->ControlModeSimulation);
}

TEST_F(ControllerSceneTest, WithNoAircraftHereTheFlightsKeysAndButtonsAskTheHostOrDoNothing) {
    Launch("F18");
    Deliver(Protocol::RpcLoadViewImmediate, "InGame");
    game.Advance(0.2f);
    ASSERT_EQ(ShownView(), "InGame");
    for (const Key key : {Key::Tab, KeyOf('t'), KeyOf('q'), KeyOf('m'), KeyOf('g'), KeyOf('r'), KeyOf('b')}) Tap(key);
    Click("GuiButton");
    EXPECT_EQ(Scene::Name(), "remote");
    EXPECT_EQ(Time::Scale(), 1) << "no time is sped up here";

    // Escape marks the pause as asked for; the view is checked for Pause after the host's
    // RpcLoadView has come in.
    Tap(Key::Escape);
    EXPECT_TRUE(Master::Paused()) << "a pause asked for";
    Deliver(Protocol::RpcLoadView, "Pause");
    game.Advance(0.5f);
    EXPECT_EQ(ShownView(), "Pause");
}

} // namespace
} // namespace torvane

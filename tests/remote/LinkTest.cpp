#include "engine/net/Link.h"
#include "controls/InputManager.h"
#include "engine/platform/Settings.h"
#include "remote/KNetworkManager.h"
#include "remote/Lan.h"
#include "remote/RemoteTest.h"

#include <chrono>
#include <thread>

namespace torvane {
namespace {

using namespace Protocol;

/// A device of the test's own at the other end of the game's link: it sends what it is told and notes what arrives.
struct Stranger {
    std::unique_ptr<torvane::Link> Peer;
    bool Connected = false, Disconnected = false;
    std::vector<std::string> Received;

    void Poll() {
        while (Peer) {
            const auto event = Peer->Poll();
            if (!event) break;
            Connected |= event->What == torvane::Link::Event::Kind::Connected;
            Disconnected |= event->What == torvane::Link::Event::Kind::Disconnected;
            if (event->What == torvane::Link::Event::Kind::Received) Received.push_back(event->Bytes);
        }
    }
    template <Kind kind, class... Args>
    void Send(const Message<kind, Args...>& message, const std::type_identity_t<Args>&... args) {
        Peer->Send(message.Carrier, message.Pack(args...));
        Peer->Flush();
    }
    /// How many of the messages that arrived are this one.
    template <class Message>
    long Count(const Message& message) const {
        return std::ranges::count_if(Received, [&](const std::string& packet) {
            const auto frame = Frame::Open(packet);
            return frame && frame->Id == message.Id();
        });
    }
};

class LinkTest : public RemoteTest {
protected:
    LinkTest() { KNetworkManager::EnsureExists(); }

    /// Runs the game and the strangers for a while, a frame at a time.
    void Pump(float seconds, std::initializer_list<Stranger*> strangers) {
        for (float left = seconds; left > 0; left -= 0.02f) {
            for (Stranger* stranger : strangers) stranger->Poll();
            game.Tick(0.02f);
        }
    }
    static Stranger Dial() { return {Link::Connect("127.0.0.1", GamePort, Greeting)}; }

    PrivateNetwork network;
};

TEST_F(LinkTest, OneControllerIsAdmittedAndOnlyItsLeavingEndsRemoteMode) {
    KNetworkManager::instance->KStartServer();
    Stranger controller = Dial();
    Pump(0.5f, {&controller});
    ASSERT_TRUE(controller.Connected);
    ASSERT_TRUE(NetworkMain::IsServer && Master::RemoteControlled);
    const std::string controllerAddress = KNetworkManager::instance->clientIP;

    Stranger third = Dial();
    Pump(0.5f, {&controller, &third});
    third.Send(CmdSetPaused);
    third.Send(CmdLoadNetworkMenuServer);
    Pump(0.2f, {&controller, &third});
    EXPECT_TRUE(third.Disconnected) << "a second controller is turned away";
    EXPECT_EQ(Master::GameState, eGameState::MENU);
    EXPECT_TRUE(Master::ActiveMenu.empty()) << "the third peer's command was carried out";
    third.Peer.reset();
    Pump(0.2f, {&controller});
    EXPECT_TRUE(NetworkMain::IsServer) << "the third peer's leaving ends nothing";
    EXPECT_EQ(KNetworkManager::instance->clientIP, controllerAddress);

    controller.Peer.reset();
    Pump(0.2f, {});
    EXPECT_FALSE(NetworkMain::IsServer || Master::RemoteControlled);
    EXPECT_EQ(Master::ActiveMenu, "Settings");
}

TEST_F(LinkTest, AControlChangeReachesTheAircraftOnTheSecondFrame) {
    KNetworkManager::instance->KStartServer();
    Stranger controller = Dial();
    Pump(0.5f, {&controller});
    ASSERT_TRUE(Master::RemoteControlled);
    Open(OnTheCatapult);
    Pump(0.2f, {&controller});
    controller.Send(CmdSetResumed);
    Pump(0.5f, {&controller});
    ASSERT_EQ(ShownView(), "InGame");
    EXPECT_GT(controller.Count(RpcSetAircraft), 10) << "the snapshot every step";
    EXPECT_GT(controller.Count(RpcSetTarget), 10);

    for (const float throttle : {1.0f, 0.3f}) {
        controller.Send(CmdSetPotenza, throttle);
        int frames = 0;
        while (Player().Potenza != throttle && frames < 10) {
            game.Tick(0.02f);
            ++frames;
        }
        EXPECT_LE(frames, 2) << throttle;
    }
}

TEST_F(LinkTest, ThePairedControllerOutlivesAFloodOfStrangersAtFourFramesASecond) {
    KNetworkManager::instance->KStartServer();
    Stranger controller = Dial();
    Pump(0.5f, {&controller});
    ASSERT_TRUE(Master::RemoteControlled);

    // Past the link's patience, at a slow frame rate, from 50 senders at 20,000 datagrams a second.
    const Flood flood(50, {GamePort, DiscoveryPort}, 20000);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::seconds(9);
    long sent = 0;
    while (Clock::now() < end && !controller.Disconnected) {
        controller.Send(CmdSetCalibrationServer, float(++sent % 90));
        Pump(0.02f, {&controller});
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    EXPECT_GT(flood.Sent(), 40'000);
    EXPECT_FALSE(controller.Disconnected);
    EXPECT_TRUE(NetworkMain::IsServer && Master::RemoteControlled);
    controller.Send(CmdSetCalibrationServer, 45.0f);
    Pump(0.2f, {&controller});
    EXPECT_FLOAT_EQ(Settings::GetFloat(InputManager::OffsetPitchSetting), 45) << "the link still carries commands";
}

} // namespace
} // namespace torvane

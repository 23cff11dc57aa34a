/*
 * Feeds a searching LANBroadcastService with made-up messages through Hear and lets game time
 * decide what comes of them. Two callbacks record the outcome: `joined` takes the host's address,
 * `elected` counts how often this device was chosen to serve. A host's announcement leads to a
 * join at the next tick; without one, the search period ends in an election by address.
 */
#include "remote/LANBroadcastService.h"
#include "remote/Lan.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace torvane {
namespace {

/// A controller that searches, on the address 127.0.0.1.
class DiscoveryTest : public GameTest {
protected:
    DiscoveryTest() {
        service.StartSearchBroadCasting([this](const std::string& host) { joined = host; }, [this] { ++elected; });
    }

    PrivateNetwork network;
    LANBroadcastService& service = Scene::Create("Manager").Add<LANBroadcastService>();
    std::string joined;
    int elected = 0;
};

TEST_F(DiscoveryTest, AFloodOfStrangersNeitherGrowsTheListNorHidesAHost) {
    // Spreads the number over three bytes, so that the senders all differ: 70000 becomes
    // 10.1.17.112.
    for (int sender = 0; sender < 100'000; ++sender)
        service.Hear({fmt::format("10.{}.{}.{}", sender >> 16, (sender >> 8) & 255, sender & 255), "hello"});
    service.Hear({"127.0.0.1", "Torvane70"});
    game.Tick(0.02f);
    EXPECT_EQ(service.Heard(), LANBroadcastService::MaxSenders);
    EXPECT_EQ(joined, "") << "its own announcement, or none at all";

    // The list is full by now, yet a host's announcement still gets through.
    service.Hear({"192.168.1.7", "Torvane70"});
    game.Tick(0.02f);
    EXPECT_EQ(joined, "192.168.1.7");
    EXPECT_EQ(service.Message(), "We will join");
    EXPECT_EQ(service.State(), LANBroadcastService::enuState::NotActive);
}

TEST_F(DiscoveryTest, TheFirstHostHeardIsJoined) {
    service.Hear({"192.168.1.9", "Torvane70"});
    service.Hear({"192.168.1.8", "Torvane70"});
    game.Tick(0.02f);
    EXPECT_EQ(joined, "192.168.1.9");
}

TEST_F(DiscoveryTest, ASilentSearchElectsTheLargestNumber) {
    const struct {
        const char* Peer;
        bool OwnWins;
    } cases[] = {
        {nullptr, true}, {"10.0.0.1", true}, {"12.70.0.1", true}, {"127.0.0.2", false}, {"192.168.2.1", false}};
    for (const auto& [peer, ownWins] : cases) {
        SCOPED_TRACE(peer ? peer : "no one");
        service.StartSearchBroadCasting([this](const std::string& host) { joined = host; }, [this] { ++elected; });
        elected = 0;
        if (peer) service.Hear({peer, "not ready"});
        game.Advance(5.2f);
        // The count is compared with a bool, so a win has to call back exactly once.
        EXPECT_EQ(elected, ownWins);
        EXPECT_EQ(service.Message(),
                  ownWins ? "We will start server." : "Found server. Waiting for server to get ready...");
        EXPECT_TRUE(ownWins || service.Heard() == 0) << "a new period begins";
        EXPECT_EQ(joined, "");
    }
    // The score is the address's digits joined into one number.
    EXPECT_EQ(LANBroadcastService::ScoreOfIP("192.168.1.100"), 1921681100);
    EXPECT_GT(LANBroadcastService::ScoreOfIP("192.168.1.20"), LANBroadcastService::ScoreOfIP("192.168.1.3"));
}

} // namespace
} // namespace torvane

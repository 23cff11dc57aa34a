#include "menus/remote/PairingViews.h"
#include "content/remote/RemoteContent.h"
#include "content/ui/MenuKit.h"
#include "engine/ui/Label.h"
#include "game/Master.h"
#include "remote/KNetworkManager.h"
#include "remote/LANBroadcastService.h"
#include "remote/Lan.h"
#include "remote/NetworkMain.h"
#include "support/GameTest.h"

#include <sched.h>

namespace torvane {
namespace {

/// The two pairing screens in a menu of their own.
MenuMaster& OpenPairingMenu(ThrowawayGame& game) {
    Scene::Register("pairing", [](SceneObject& scene) {
        MenuMaster& menus = Kit::Switcher(Kit::Screen(scene), "Home");
        for (const char* name : {"Home", "Settings"}) Kit::View(menus, name);
        AddPairingViews(menus);
    });
    game.Enter("pairing");
    return *MenuMaster::instance;
}

const std::string& Shown(const MenuMaster& menus) {
    return menus.ActiveMenuView->Object().Name;
}

template <class View>
const std::string& TextOf(const MenuMaster& menus) {
    return dynamic_cast<View&>(*menus.ActiveMenuView).LblText->Text;
}

class PairingViewsTest : public GameTest {
public:
    ~PairingViewsTest() override { NetworkMain::IsServer = NetworkMain::IsClient = Master::RemoteControlled = false; }

protected:
    PrivateNetwork network;
    MenuMaster& menus = OpenPairingMenu(game);
};

TEST_F(PairingViewsTest, TheHostSaysWhoIsConnected) {
    menus.LoadViewImmediate("Server");
    game.Advance(0.1f);
    EXPECT_THAT(TextOf<MenuViewServer>(menus), testing::HasSubstr("address is [b]127.0.0.1[/b]"));
    EXPECT_THAT(TextOf<MenuViewServer>(menus), testing::HasSubstr("Both devices"));

    KNetworkManager::instance->clientIP = "127.0.0.9";
    Master::RemoteControlled = NetworkMain::IsServer = true;
    game.Advance(0.1f);
    EXPECT_THAT(TextOf<MenuViewServer>(menus), testing::HasSubstr("controller at [b]127.0.0.9[/b]"));
    menus.LoadViewImmediate("Home");
    menus.LoadViewImmediate("Server");
    EXPECT_EQ(KNetworkManager::instance->clientIP, "127.0.0.9") << "a host that has its controller starts again";
}

TEST_F(PairingViewsTest, TheControllerGoesHomeASecondAfterItFindsAHost) {
    menus.LoadViewImmediate("Remote");
    game.Advance(0.1f);
    EXPECT_THAT(TextOf<MenuViewRemote>(menus), testing::HasSubstr("Searching for a host"));
    KNetworkManager::instance->ServerIP = "127.0.0.9";
    game.Advance(0.5f);
    EXPECT_EQ(TextOf<MenuViewRemote>(menus), "Connected to [b]127.0.0.9[/b].");
    game.Advance(0.7f);
    EXPECT_EQ(Shown(menus), "Home");
}

/// On a device with no network at all: a namespace of its own, whose only interface is down.
TEST(PairingWithoutAddress, TheScreensShowAPlaceholderAndNothingStarts) {
    if (unshare(CLONE_NEWNET) != 0) GTEST_SKIP() << "no network namespace can be made here";
    ThrowawayGame game({.Address = ""});
    MenuMaster& menus = OpenPairingMenu(game);
    for (const char* view : {"Server", "Remote"}) {
        menus.LoadViewImmediate(view);
        game.Advance(2);
        EXPECT_EQ(Shown(menus), view);
        EXPECT_EQ(KNetworkManager::instance->Object().Get<LANBroadcastService>()->State(),
                  LANBroadcastService::enuState::NotActive)
            << view;
    }
    EXPECT_THAT(TextOf<MenuViewRemote>(menus), testing::HasSubstr("[b]–.–.–.–[/b]"));
    KNetworkManager::instance->KStopClient();
    game.Advance(0.1f);
}

} // namespace
} // namespace torvane

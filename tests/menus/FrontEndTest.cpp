#include "engine/platform/Settings.h"
#include "engine/ui/Label.h"
#include "game/Master.h"
#include "levels/PlayBox.h"
#include "menus/home/MenuViewHome.h"
#include "menus/selection/SelectionViews.h"
#include "menus/start/MenuViewIntro.h"
#include "menus/start/RemoteConfig.h"
#include "support/CockpitTest.h"

namespace torvane {
namespace {

/// The game from its first scene on, worked as a player works it.
class FrontEndTest : public CockpitTest {
protected:
    using CockpitTest::CockpitTest;

    /// Runs the first scene and the title, as far as the menu.
    void StartGame() {
        game.Enter("start");
        for (int frame = 0; frame < 50 * 12 && Scene::Name() != "menu"; ++frame) game.Advance(0.02f);
        game.Advance(1);
    }
    /// Clicks, and waits for the cross-fade.
    void Choose(std::string_view path) {
        Click(path);
        game.Advance(1);
    }
    static std::string Shown() { return MenuMaster::instance->ActiveMenuView->Object().Name; }
};

TEST_F(FrontEndTest, ANewPlayerGoesFromTheTitleThroughTheTutorialOfferToAFlightAndBack) {
    StartGame();
    ASSERT_EQ(Scene::Name(), "menu");
    EXPECT_EQ(Shown(), "TutorialStart");
    Choose("tutorial_offer_later");
    EXPECT_EQ(Shown(), "Home");
    Choose("home_missions");
    ASSERT_EQ(Shown(), "Missions");
    Choose("Next");
    EXPECT_EQ(Master::SelectedPlayBox->ID, "0126");
    Choose("missions_play");
    game.Advance(0.5f);
    EXPECT_EQ(Scene::Name(), Master::SelectedPlayBox->sceneName());
    EXPECT_EQ(Shown(), "Start");
    Choose("flight_home");
    game.Advance(1.5f);
    ASSERT_EQ(Scene::Name(), "menu");
    EXPECT_EQ(Shown(), "Missions") << "the flight leads back to where it was chosen";
    EXPECT_EQ(Master::SelectedPlayBox->ID, "0126") << "the carousel reopens on the entry last shown";
}

TEST_F(FrontEndTest, TheMenuOpensOnAViewThatItHas) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "TutorialStart"}, {"Missions", "Missions"}, {"Career", "Home"}, {"NoSuchView", "Home"}};
    for (const auto& [active, expected] : cases) {
        Master::ActiveMenu = active;
        game.Enter("menu");
        game.Advance(1);
        EXPECT_EQ(Shown(), expected) << active;
    }
    Settings::SetString("TutorialOnStart", "0");
    Master::ActiveMenu.clear();
    game.Enter("menu");
    game.Advance(1);
    EXPECT_EQ(Shown(), "Home");
}

TEST_F(FrontEndTest, EscapeOnHomeAsksToLeaveAndEscapeThereGoesHome) {
    Settings::SetString("TutorialOnStart", "0");
    game.Enter("menu");
    game.Advance(1);
    Tap(Key::Escape);
    game.Advance(0.5f);
    EXPECT_EQ(Shown(), "Exit");
    Tap(Key::Escape);
    game.Advance(0.5f);
    EXPECT_EQ(Shown(), "Home");
}

TEST_F(FrontEndTest, ALandBasedAircraftCannotTakeACatapultLaunch) {
    Settings::SetString("TutorialOnStart", "0");
    Master::ActiveMenu = "Missions";
    Master::Aircraft = "C130";
    ASSERT_FALSE(Master::FindAircraft("C130")->CarrierEnabled);
    game.Enter("menu");
    game.Advance(1);
    Choose("Next");
    ASSERT_EQ(Master::SelectedPlayBox->ID, "0126");
    Choose("missions_play");
    game.Advance(0.5f);
    EXPECT_EQ(Scene::Name(), "menu");
    EXPECT_EQ(Shown(), "Missions");
    for (const char* entry : {"0126", "0226"})
        EXPECT_FALSE(MenuViewMissions::CanFly(*PlayBox::Find(entry), *Master::FindAircraft("C130")));
    EXPECT_TRUE(MenuViewMissions::CanFly(*PlayBox::Find("0125"), *Master::FindAircraft("C130")));
}

TEST(RemoteConfig, StoresEachLineAsItStandsButNeverTheGamesOwnKeys) {
    Settings::Open({});
    Settings::SetFloat("score_carrierfinal", 42);
    Settings::SetString("PRIVACY_VER", "3");
    const int stored = RemoteConfig::StoreEntries("A=1\nB=x=y\nno sign here\n C = spaced \nPRIVACY_SHOW=YES\r\n"
                                                  "=empty key\nscore_carrierfinal=0\nPRIVACY_VER=9\nFlyPlan=x\n"
                                                  "ContinueData_Latitude=1\nLastDownloadConfig=1");
    EXPECT_EQ(stored, 5);
    EXPECT_EQ(Settings::GetString("A"), "1");
    EXPECT_EQ(Settings::GetString("B"), "x=y");
    EXPECT_EQ(Settings::GetString(" C "), " spaced ");
    EXPECT_EQ(Settings::GetString("PRIVACY_SHOW"), "YES\r");
    EXPECT_EQ(Settings::GetString(""), "empty key");
    EXPECT_FLOAT_EQ(Settings::GetFloat("score_carrierfinal"), 42);
    EXPECT_EQ(Settings::GetString("PRIVACY_VER"), "3");
    for (const char* key : {"FlyPlan", "ContinueData_Latitude", "LastDownloadConfig"}) EXPECT_FALSE(Settings::Has(key));
    Settings::Close();
}

TEST(RemoteConfig, PicksThePrivacyTextsByLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"German", "DE"}, {"chinesesimplified", "ZH"}, {"japanese", "JP"}, {"korean", "KR"}, {"klingon", "EN"}};
    for (const auto& [language, code] : cases) EXPECT_EQ(RemoteConfig::LanguageCode(language), code) << language;
}

TEST(MenuViewIntro, ComparesVersionsAsTheNumbersOfTheirDigits) {
    Settings::Open({});
    const std::string running = Master::Version;
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"4.3.2", "4.4", false}, {"4.3.2", "4.4.0", true}, {"4.10", "4.9.1", true},
        {"1.0", "1.0", false},   {"1.0", "one", false},    {"1.0", "99999999999999999999", false},
        {"x.y", "2.0", false},   {"1.0", " 2.0 ", true}};
    for (const auto& [version, required, prompts] : cases) {
        Master::Version = version;
        Settings::SetString("REQUIRED_VERSION", required);
        EXPECT_EQ(MenuViewIntro::RequireUpdateVersion(), prompts) << version << " against " << required;
    }
    Master::Version = running;
    Settings::SetString("REQUIRED_VERSION_MANDATORY", "yes");
    EXPECT_FALSE(MenuViewIntro::MandatoryUpdateVersion());
    Settings::Close();
}

TEST(MenuViewHome, SumsUpTheWeatherSettings) {
    Settings::Open({});
    Master::SetLanguage("english");
    const std::tuple<float, float, float, const char*> cases[] = {
        {0.5f, 0.2f, 0, "Time UTC 12:00\nFew clouds\nClear"},
        {0.52f, 0.625f, 0.5f, "Time UTC 12:00\nScattered clouds\nRain"},
        {0, 0.875f, 1, "Time UTC 00:00\nOvercast\nSnow"},
        {1, 1.5f, -1, "Time UTC 24:00\n\n"},
    };
    for (const auto& [time, clouds, type, expected] : cases) {
        Settings::SetFloat("weathertime", time);
        Settings::SetFloat("weatherclouds", clouds);
        Settings::SetFloat("weathertype", type);
        EXPECT_EQ(MenuViewHome::GetMeteoDescription(), expected);
    }
    Settings::Close();
}

} // namespace
} // namespace torvane

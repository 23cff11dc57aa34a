/*
 * Drives the game's front end through scene entries, clicks and key taps, and checks which scene
 * and menu view result. Time moves only when a test calls `game.Advance`, so a step that takes
 * frames is followed by one before anything is checked. Choices travel through `Settings` and the
 * static fields of `Master`, which the tests usually set before `game.Enter` builds the scene that
 * reads them. Tests on `RemoteConfigTest` add a web server, whose answers come in wall-clock time
 * and are polled for. The plain `TEST` cases call static functions without a running game, and
 * open and close `Settings` themselves where they need it.
 */
#include "engine/core/Image.h"
#include "engine/core/Text.h"
#include "engine/platform/Settings.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Picture.h"
#include "game/Master.h"
#include "game/quality/QualitySet.h"
#include "levels/PlayBox.h"
#include "menus/home/MenuViewHome.h"
#include "menus/selection/SelectionViews.h"
#include "menus/start/InAppBrowser.h"
#include "menus/start/MenuViewIntro.h"
#include "menus/start/MenuViewKalvexPrivacy.h"
#include "menus/start/RemoteConfig.h"
#include "menus/start/RemoteIntroAds.h"
#include "menus/widgets/UILabelWriter.h"
#include "menus/widgets/UIPopup.h"
#include "navigation/KW_WeatherSet.h"
#include "support/CockpitTest.h"
#include "support/TemporaryFolder.h"
#include "support/WebServer.h"
#include "world/sky/Sky.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

namespace torvane {
namespace {

/// The game from its first scene on, worked as a player works it.
class FrontEndTest : public CockpitTest {
protected:
    using CockpitTest::CockpitTest;

    /// Runs the first scene and the title, as far as the menu.
    void StartGame() {
        // The loop allows 600 frames of 0.02 s, which is 12 s of game time, and stops at the first
        // frame that finds the menu. Running out is not reported here, so a caller has to assert
        // the scene's name itself. The last second lets the menu settle.
        game.Enter("start");
        for (int frame = 0; frame < 50 * 12 && Scene::Name() != "menu"; ++frame) game.Advance(0.02f);
        game.Advance(1);
    }
    /// Clicks, and waits for the cross-fade.
    void Choose(std::string_view path) {
        // Without the wait, a check of the view could run while the change is still in progress.
        // Entering or leaving a flight takes longer, so callers add a further 0.5 s or 1.5 s.
        Click(path);
        game.Advance(1);
    }
    // Gives the object name of the active view, in the menu and in a flight alike. It dereferences
    // `MenuMaster::instance` and its active view, so a scene that has both must be running.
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

TEST_F(FrontEndTest, TheLandingContestsDrawnAircraftFliesOnlyItsFlights) {
    Settings::SetString("TutorialOnStart", "0");
    Settings::SetString("Aircraft", "C130");
    Master::Aircraft = "C130";
    game.Enter("menu");
    game.Advance(1);
    // A draw can give the transport itself: the contest is tried until it draws another.
    for (int attempt = 0; attempt < 8 && Master::Aircraft == "C130"; ++attempt) {
        // Each round has to begin on Home, because the contest button is there. A round that draws
        // the C130 again flies back to Home for the next one.
        ASSERT_EQ(Shown(), "Home");
        Choose("home_competition");
        game.Advance(0.5f);
        ASSERT_EQ(Shown(), "Start");
        // Leaves the loop while still in the flight, so that the click on `flight_home` after the
        // loop has a button to hit. If all eight draws give the C130, the game is back on Home and
        // the assertion below ends the test first.
        if (Master::Aircraft != "C130") break;
        Choose("flight_home");
        game.Advance(1.5f);
    }
    ASSERT_NE(Master::Aircraft, "C130") << "the contest draws its own aircraft";
    Choose("flight_home");
    game.Advance(1.5f);
    ASSERT_EQ(Shown(), "Home");
    EXPECT_EQ(Master::Aircraft, "C130") << "Home shows, and the missions fly, the player's own choice again";
    // The draw changes `Master::Aircraft` for the flight only. The stored setting must still hold
    // the player's choice.
    EXPECT_EQ(Settings::GetString("Aircraft"), "C130");
}

TEST_F(FrontEndTest, TheTrainingScenariosOwnSceneReturnsToTheMenu) {
    game.Enter("scene0");
    game.Advance(0.5f);
    EXPECT_EQ(Scene::Name(), "menu");
}

TEST_F(FrontEndTest, TheMenuOpensOnAViewThatItHas) {
    // Each pair is the requested view and the one expected. An empty request leads to the tutorial
    // offer while that is on, and a name that no view bears falls back to Home.
    const std::pair<std::string, std::string> cases[] = {
        {"", "TutorialStart"}, {"Missions", "Missions"}, {"Career", "Career"}, {"NoSuchView", "Home"}};
    for (const auto& [active, expected] : cases) {
        Master::ActiveMenu = active;
        game.Enter("menu");
        game.Advance(1);
        EXPECT_EQ(Shown(), expected) << active;
    }
    // With the tutorial offer turned off, the same empty request now ends on Home.
    Settings::SetString("TutorialOnStart", "0");
    Master::ActiveMenu.clear();
    game.Enter("menu");
    game.Advance(1);
    EXPECT_EQ(Shown(), "Home");
}

TEST_F(FrontEndTest, HomesSunThrowsHardShadowsWhereTheDetailLevelAllows) {
    Settings::SetString("TutorialOnStart", "0");
    for (const auto& [detail, hard] : {std::pair{"Details Low", false}, {"Details Medium", true}}) {
        Settings::SetString("DetailLevel", detail);
        // `Init` runs after the setting is written and before the menu is entered, so that the new
        // scene is built under the new detail level.
        QualitySet::Init();
        game.Enter("menu");
        game.Advance(1);
        // Inactive objects are searched too, so the sun is found whether or not the detail level
        // leaves it switched on.
        const SceneObject* sun = Scene::Find("Sun", Search::IncludeInactive);
        ASSERT_TRUE(sun);
        EXPECT_TRUE(sun->IsWithin(*MenuMaster::instance->GetView("Home")->Main));
        EXPECT_EQ(sun->Get<Light>()->shadows == Light::Shadows::Hard, hard) << detail;
        // The shadow distance goes with the light's mode: 30 with hard shadows, 0 without.
        // Checking both catches a level that changes only one of them.
        EXPECT_EQ(Lighting::Current().ShadowDistance, hard ? 30 : 0) << detail;
    }
}

TEST_F(FrontEndTest, TheSkyBehindTheMenusTakesTheChosenHourAndCloudsAtOnce) {
    Settings::SetString("TutorialOnStart", "0");
    Master::WeatherEngine = "settings";
    // The hour is stored as a fraction of the day: 0.25 of 24 h is 06, and 0.75 further down is
    // 18. Clouds run from 0 for none to 1 for overcast.
    Settings::SetFloat("weathertime", 0.25f);
    Settings::SetFloat("weatherclouds", 1);
    game.Enter("menu");
    game.Advance(1);
    const Sky& sky = *Sky::Instance;
    const auto hour = [&] { return Sky::Instance->ClockText().substr(0, 2); };
    EXPECT_EQ(hour(), "06");
    EXPECT_FLOAT_EQ(sky.CloudDensity, KW_WeatherSet::CloudDensityOf(KW_CloudType::Overcast));
    // The menu is not entered again here. The running sky has to pick up the changed settings
    // within a tenth of a second.
    Settings::SetFloat("weathertime", 0.75f);
    Settings::SetFloat("weatherclouds", 0);
    game.Advance(0.1f);
    EXPECT_EQ(hour(), "18");
    EXPECT_EQ(sky.CloudDensity, 0);

    // A random weather is the flight's own.
    Master::WeatherEngine = "random";
    // Half a day would be 12 o'clock, but with a random weather the setting is not followed, so
    // the clock stays at 18.
    Settings::SetFloat("weathertime", 0.5f);
    game.Advance(0.1f);
    EXPECT_EQ(hour(), "18");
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
    // Guards the premise: were the C130 ever enabled for carriers, the refusal checked below would
    // mean nothing.
    ASSERT_FALSE(Master::FindAircraft("C130")->CarrierEnabled);
    game.Enter("menu");
    game.Advance(1);
    Choose("Next");
    ASSERT_EQ(Master::SelectedPlayBox->ID, "0126");
    Choose("missions_play");
    game.Advance(0.5f);
    // The refused launch leaves the player where they were, in the menu scene on the missions
    // view, rather than in a flight.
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
    // A line is split at its first equals sign, so B keeps `x=y`, and spaces on both sides are
    // preserved. Of the eleven lines, one has no sign and five name keys that belong to the game,
    // which leaves five to be stored.
    const int stored = RemoteConfig::StoreEntries("A=1\nB=x=y\nno sign here\n C = spaced \nPRIVACY_SHOW=YES\r\n"
                                                  "=empty key\nscore_carrierfinal=0\nPRIVACY_VER=9\nFlyPlan=x\n"
                                                  "ContinueData_Latitude=1\nLastDownloadConfig=1");
    EXPECT_EQ(stored, 5);
    EXPECT_EQ(Settings::GetString("A"), "1");
    EXPECT_EQ(Settings::GetString("B"), "x=y");
    EXPECT_EQ(Settings::GetString(" C "), " spaced ");
    EXPECT_EQ(Settings::GetString("PRIVACY_SHOW"), "YES") << "a line may end in CR LF";
    EXPECT_EQ(Settings::GetString(""), "empty key");
    // These two keys had values before the call, so the refusal shows as an unchanged value. The
    // three keys in the loop below were never set and must not exist at all.
    EXPECT_FLOAT_EQ(Settings::GetFloat("score_carrierfinal"), 42);
    EXPECT_EQ(Settings::GetString("PRIVACY_VER"), "3");
    for (const char* key : {"FlyPlan", "ContinueData_Latitude", "LastDownloadConfig"}) EXPECT_FALSE(Settings::Has(key));
    Settings::Close();
}

TEST(RemoteConfig, PicksThePrivacyTextsByLanguage) {
    // Japanese gives JP and Korean KR, which are country codes and not the ISO language codes JA
    // and KO. A language without texts of its own falls back to EN.
    const std::pair<const char*, const char*> cases[] = {
        {"German", "DE"}, {"chinesesimplified", "ZH"}, {"japanese", "JP"}, {"korean", "KR"}, {"klingon", "EN"}};
    for (const auto& [language, code] : cases) EXPECT_EQ(RemoteConfig::LanguageCode(language), code) << language;
}

TEST(MenuViewIntro, ComparesVersionsAsTheNumbersOfTheirDigits) {
    Settings::Open({});
    // `Master::Version` is static and outlives the test, so it is kept here and put back after the
    // loop. The loop uses `EXPECT` rather than `ASSERT`, so a failed case cannot skip that.
    const std::string running = Master::Version;
    // The digits are joined into one number, dots ignored: 4.3.2 is 432 and beats 4.4, which is
    // 44, but not 4.4.0, which is 440. Likewise 4.10 is 410 and falls short of 491. Equal numbers
    // do not prompt, nor does a side without digits or a number too long for 64 bits.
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
    // The flag is matched exactly: lower-case `yes` does not make an update mandatory, while the
    // `YES` served in a later test does.
    Settings::SetString("REQUIRED_VERSION_MANDATORY", "yes");
    EXPECT_FALSE(MenuViewIntro::MandatoryUpdateVersion());
    Settings::Close();
}

TEST(MenuViewHome, SumsUpTheWeatherSettings) {
    Settings::Open({});
    Master::SetLanguage("english");
    // Time is a fraction of 24 h shown in whole hours: 0.52 is 12.48 h and reads 12:00, and 1
    // reads 24:00 rather than wrapping to 00:00. Cloud and weather values out of range, such as
    // 1.5 and -1, leave their line empty but keep its line break.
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

namespace torvane {
namespace {

/// Runs `inner`, then marks it over.
Routine Finishing(Routine inner, bool* over) {
    // `inner` is taken by value, so it lives in this coroutine's frame for as long as it is
    // awaited. `over` is a bare pointer: the flag behind it has to outlive the routine.
    co_await std::move(inner);
    *over = true;
}

/// The game against a server of its own, which is there before the game starts.
struct ServedGame {
    // A port and a folder for each test, so that neither request counts nor saved settings carry
    // over from one to the next.
    WebServer server;
    TemporaryFolder profile;
};

// The order of the bases matters. `ServedGame` is built first, so its server address and folder
// exist when the constructor hands them to `FrontEndTest`, and it is destroyed last, after the
// game has stopped using them.
class RemoteConfigTest : public ServedGame, public FrontEndTest {
protected:
    RemoteConfigTest()
        : FrontEndTest(RuntimeOptions{.DataFolder = ServedGame::profile.Path, .Server = ServedGame::server.Address()}) {
    }

    // The path under which the game asks for its configuration. The request counts below are taken
    // on it.
    static constexpr const char* ConfigPath = "/cfg_pro_google.txt";
    /// Seconds of game time a frame of the first scene.
    static constexpr float StartFrame = 0.05f;
    /// Wall-clock seconds: many times any web request's time-out.
    static constexpr std::chrono::seconds ServerPatience{60};

    // Serving a second text under the same path takes the place of the first, which is how a test
    // publishes new terms.
    void ServeConfig(std::string text) { server.Serve(ConfigPath, {.Body = std::move(text)}); }
    /// Frames of the first scene until it gives way, at most `seconds` of game time. Until the page has been asked
    /// for, the game's clock keeps behind the wall clock: the download's time-out counts game time, while the server
    /// answers in wall time, which a busy machine stretches.
    float RunStart(float seconds) {
        // A consent page keeps the scene at `start`, so the loop then runs out its time, 60 frames
        // for 3 s. Callers tell the outcomes apart by the scene's name.
        game.Enter("start");
        const auto began = std::chrono::steady_clock::now();
        float waited = 0;
        while (Scene::Name() == "start" && waited < seconds) {
            game.Advance(StartFrame);
            waited += StartFrame;
            // The deadline is reckoned from `began`, not from the last frame, so small delays do
            // not add up, and a frame that is already late does not sleep. Once the accept button
            // exists, the answer has arrived and the remaining frames run at full speed.
            if (!Scene::Find("privacy_accept"))
                std::this_thread::sleep_until(began + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                          std::chrono::duration<float>(waited)));
        }
        return waited;
    }
    /// Frames until `over` holds. The server answers on the wall clock, so this waits for it as long as a web
    /// request's own time-out could hold it up on a machine however busy, and says whether it came.
    bool AdvanceUntil(const std::function<bool()>& over) {
        const auto giveUp = std::chrono::steady_clock::now() + ServerPatience;
        // The condition is tested before the deadline, so one that already holds returns true
        // without advancing a frame.
        while (!over()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            game.Advance(0.02f);
            // Yields the processor, so that the server's answer can be worked on between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    static std::string PrivacyText() {
        // Gives an empty text when there is no such label, so that a comparison fails with a
        // message instead of dereferencing null.
        return Scene::Find("PrivacyText") ? Scene::Find("PrivacyText")->Get<Label>()->Text : "";
    }
};

// `PRIVACY_REMOTE_VER` is the version on offer. Accepting copies it to `PRIVACY_VER`, and the page
// returns when the two differ. The text keys end in the language code.
constexpr const char* Terms = "PRIVACY_SHOW=YES\nPRIVACY_REMOTE_VER=3\nPRIVACY_TEXT_EN=We keep nothing.\n"
                              "PRIVACY_ACCEPT_LABEL_EN=Accept\n";

TEST_F(RemoteConfigTest, ConsentIsAskedOncePerVersionAndTheFileFetchedOnceADay) {
    ServeConfig(Terms);
    RunStart(3);
    ASSERT_EQ(Scene::Name(), "start") << "the page waits for the player";
    EXPECT_EQ(PrivacyText(), "We keep nothing.");
    Click("privacy_accept");
    EXPECT_EQ(Settings::GetString("PRIVACY_VER"), "3");
    game.Advance(0.2f);
    EXPECT_EQ(Scene::Name(), "intro");

    // The second start finds version 3 both accepted and on offer, and a download stamp less than
    // a day old, so it neither asks nor fetches.
    RunStart(3);
    EXPECT_NE(Scene::Name(), "start") << "accepted terms are not asked again";
    EXPECT_EQ(server.RequestCount(ConfigPath), 1) << "within a day the file is not fetched again";

    // `VER=3` occurs once in the terms, in the remote version, so only that is raised. The spoilt
    // time stamp below forces the fetch without which the new text would not be seen.
    ServeConfig(Text::Replace(Terms, "VER=3", "VER=4"));
    Settings::SetString("LastDownloadConfig", "not a number");
    RunStart(3);
    EXPECT_EQ(server.RequestCount(ConfigPath), 2) << "an unreadable time stamp counts as never";
    EXPECT_EQ(Scene::Name(), "start") << "new terms are asked for";
}

TEST_F(RemoteConfigTest, AStalledServerCostsFiveSecondsAndNoFrame) {
    server.Serve(ConfigPath, {.Stall = true});
    game.Enter("start");
    // Two measures are taken: `Time::Real` for how long the scene holds out, and the steady clock
    // for how long a single `Advance` blocks.
    const float start = Time::Real();
    float waited = 0, longestFrame = 0;
    while (Scene::Name() == "start" && waited < 10) {
        const auto before = std::chrono::steady_clock::now();
        game.Advance(0.05f);
        longestFrame =
            std::max(longestFrame, std::chrono::duration<float>(std::chrono::steady_clock::now() - before).count());
        waited = Time::Real() - start;
    }
    // With no configuration to be had, the game goes on to the title instead of stopping.
    EXPECT_EQ(Scene::Name(), "intro");
    EXPECT_NEAR(waited, RemoteConfig::TimeoutSeconds, 0.5f);
    // A frame that waited for the stalled answer would last the whole time-out; a busy machine stretches the others
    // by far less.
    EXPECT_LT(longestFrame, RemoteConfig::TimeoutSeconds / 2);
}

TEST_F(RemoteConfigTest, AMandatoryUpdateHoldsThePlayerAtTheTitle) {
    // By the digit rule 999.0 counts as 9990, far above a running version such as 4.3.2, which
    // counts as 432.
    ServeConfig("REQUIRED_VERSION=999.0\nREQUIRED_VERSION_MANDATORY=YES\n");
    RunStart(3);
    game.Advance(8);
    EXPECT_EQ(Scene::Name(), "intro");
    ASSERT_TRUE(UIPopup::Instance && UIPopup::Instance->isShowed());
    // Neither Escape nor a click on the popup may dismiss it, since that would let the player past
    // the title.
    Tap(Key::Escape);
    Click("Popup");
    game.Advance(1);
    EXPECT_EQ(Scene::Name(), "intro");
    EXPECT_TRUE(UIPopup::Instance->isShowed());
}

TEST_F(RemoteConfigTest, AnOptionalUpdateLetsThePlayerGoOn) {
    // The same required version without the mandatory flag: the popup still appears, but
    // cancelling it leads on to the menu.
    ServeConfig("REQUIRED_VERSION=999.0\n");
    RunStart(3);
    game.Advance(8);
    ASSERT_TRUE(UIPopup::Instance && UIPopup::Instance->isShowed()) << Scene::Name();
    UIPopup::Instance->OnCancelButtonPressed();
    game.Advance(1);
    EXPECT_EQ(Scene::Name(), "menu");
}

TEST_F(RemoteConfigTest, AHostileConfigurationChangesOpensAndWritesNothing) {
    Settings::SetFloat("score_carrierfinal", 42);
    // Counts the entries directly in the profile folder, without descending into subfolders, for
    // comparison at the end of the test.
    const auto before = std::distance(std::filesystem::directory_iterator(profile.Path), {});
    // The lines name the game's own keys, a link that climbs out of its folder, and a banner made
    // of two file addresses. Showing the privacy page is requested as well, because the link can
    // only be clicked there.
    ServeConfig("score_carrierfinal=0\nPRIVACY_VER=x\nFlyPlan=KJFK\nPRIVACY_LINK=../../../etc/passwd\n"
                "Remote_Banner=file:///etc/passwd;file:///etc/shadow\nPRIVACY_SHOW=YES\nPRIVACY_REMOTE_VER=1\n");
    RunStart(3);
    EXPECT_FLOAT_EQ(Settings::GetFloat("score_carrierfinal"), 42);
    // Has to be read before the click on `privacy_accept`, which stores a version itself.
    EXPECT_EQ(Settings::GetString("PRIVACY_VER"), "");
    EXPECT_NE(Settings::GetString("FlyPlan"), "KJFK");

    Click("privacy_link");
    game.Advance(0.5f);
    ASSERT_TRUE(WebView::Instance);
    EXPECT_EQ(WebView::Instance->m_pageText->Text, Localization::Get("web_unavailable"));
    Click("privacy_accept");
    game.Advance(0.2f);
    Settings::SetString("TutorialOnStart", "0");
    game.Enter("menu");
    game.Advance(1);
    EXPECT_FALSE(Scene::Find("Banner")) << "a banner that is no web address shows nothing";
    Settings::Save();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(profile.Path), {}), before + 0)
        << "nothing but the settings is written";
}

TEST_F(RemoteConfigTest, TheBannerIsFetchedOnceAndKeptUnderASafeName) {
    const TemporaryFolder scratch;
    // The picture is saved and read back to get real PNG bytes to serve. The stream is opened as
    // binary because text mode may translate line ends and spoil them.
    Image(8, 4, Pixel::From(Color::Hex(0xFFB330))).SavePng(scratch.Path / "spring.png");
    std::ifstream file(scratch.Path / "spring.png", std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(file), {}};
    server.Serve("/promo/../spring.png", {.Body = png});
    server.Serve("/promo/spring.png", {.Body = png});
    // The setting holds two addresses parted by a semicolon: first where a click leads, then the
    // picture.
    Settings::SetString("Remote_Banner", server.Address() + "/go;" + server.Address() + "/promo/spring.png");
    Settings::SetString("TutorialOnStart", "0");
    // The second visit builds the banner anew and must fill it from the kept file, which is why
    // the count below stays at 1.
    for (int visit = 0; visit < 2; ++visit) {
        game.Enter("menu");
        game.Advance(1);
        auto* banner = Scene::Find("Banner");
        ASSERT_TRUE(banner);
        EXPECT_TRUE(AdvanceUntil([banner] { return bool(banner->Get<Picture>()->Source); })) << visit;
    }
    EXPECT_EQ(server.RequestCount("/promo/spring.png"), 1);
    // The kept file takes the last part of the address and adds `.png` whatever it ended in, so
    // `spring.png` becomes `spring.png.png`.
    EXPECT_TRUE(std::filesystem::exists(profile.Path / "spring.png.png"));
}

TEST_F(RemoteConfigTest, ABannerWhosePictureDoesNotComeLeavesNothingThere) {
    server.Serve("/promo/junk.png", {.Body = "\x89PNG not a picture"});
    Settings::SetString("TutorialOnStart", "0");
    // Two ways to fail: an answer that is no picture, and a path the server does not serve. Either
    // way the banner object goes away, after a single request.
    for (const std::string path : {"/promo/junk.png", "/promo/gone.png"}) {
        Settings::SetString("Remote_Banner", server.Address() + "/go;" + server.Address() + path);
        game.Enter("menu");
        SceneObject* banner = Scene::Find("Banner");
        ASSERT_TRUE(banner) << path;
        // No frame has been advanced since the scene was entered, so the picture cannot be showing
        // yet when this click comes.
        banner->Get<RemoteIntroAds>()->OpenUrl();
        EXPECT_TRUE(banner->Get<RemoteIntroAds>()->Enabled()) << "a click on a banner not yet shown opens nothing";
        EXPECT_TRUE(AdvanceUntil([] { return !Scene::Find("Banner"); })) << path;
        EXPECT_EQ(server.RequestCount(path), 1) << path;
    }
}

TEST_F(RemoteConfigTest, ThePrivacyPageLoadsOnlyAWebPictureOfBoundedSize) {
    const TemporaryFolder scratch;
    const auto serve = [&](const std::string& path, int width) {
        Image(width, 100, Pixel::From(Color::Hex(0x5BE889))).SavePng(scratch.Path / "icon.png");
        std::ifstream file(scratch.Path / "icon.png", std::ios::binary);
        server.Serve(path, {.Body = std::string(std::istreambuf_iterator<char>(file), {})});
    };
    // One pixel wider than the limit, so the case sits right at the edge; 200 is the ordinary
    // size.
    serve("/huge.png", MenuViewKalvexPrivacy::MaxIconSide + 1);
    serve("/icon.png", 200);
    // Each case holds the address, the path to count requests on, and whether a picture appears.
    // The file address has an empty path, as it never reaches the server.
    const std::tuple<std::string, const char*, bool> cases[] = {{"file:///etc/passwd", "", false},
                                                                {server.Address() + "/huge.png", "/huge.png", false},
                                                                {server.Address() + "/icon.png", "/icon.png", true}};
    for (const auto& [address, path, shown] : cases) {
        auto& view = Scene::Create("Privacy").Add<MenuViewKalvexPrivacy>();
        view.BtnTexture = &view.Object().Add<Picture>();
        bool loaded = false;
        // `LoadIcon` may end without setting a picture, so the wait is for the routine's end and
        // not for the picture. Otherwise a refusal would look like a download still under way.
        view.StartRoutine(Finishing(view.LoadIcon(address), &loaded));
        ASSERT_TRUE(AdvanceUntil([&loaded] { return loaded; })) << address;
        EXPECT_EQ(bool(view.BtnTexture->Source), shown) << address;
        if (*path) {
            // The oversized picture is requested as well. This shows it was turned down for its
            // size and not for its address.
            EXPECT_EQ(server.RequestCount(path), 1) << address << " was never asked for";
        }
    }
}

TEST_F(FrontEndTest, ATypewriterTypesAnUnclosedBracketAsPlainText) {
    SceneObject& object = Scene::Create("Typed");
    auto& label = object.Add<Label>();
    auto& writer = object.Add<UILabelWriter>();
    writer.setText("Wind [b 12 m/s", true);
    game.Advance(2);
    // A value of -1 means no limit on the visible characters. Two seconds are enough for these 14,
    // and the bracket must not be swallowed as the start of a tag.
    EXPECT_EQ(label.VisibleCharacters, -1) << "the whole text is typed";
    EXPECT_EQ(label.Text, "Wind [b 12 m/s");
}

TEST(RemoteIntroAds, NamesItsCacheFileSafely) {
    // The query is cut off before the last slash is looked for, so the fourth slash-bearing part
    // of `a b?c=/../d` does not yield `d` but `a b`, and then `ab` without the space. Percent
    // signs and leading dots are dropped too, and a name with nothing left becomes `banner`.
    const std::pair<const char*, const char*> cases[] = {
        {"http://h/promo/spring.jpg", "spring.jpg.png"},
        {"http://h/a/..%2F..%2Fevil", "2F..2Fevil.png"},
        {"http://h/a/..", "banner.png"},
        {"http://h/", "banner.png"},
        {"http://h/x/a b?c=/../d", "ab.png"},
    };
    for (const auto& [address, name] : cases) EXPECT_EQ(RemoteIntroAds::CacheName(address), name) << address;
    EXPECT_EQ(RemoteIntroAds::BannerId("http://h/promo/pic.jpg"), "pic");
}

TEST(WebView, ReadsOnlyShippedPagesInsideTheirFolder) {
    // Covers climbing out directly, after first entering a folder, and with backslashes, as well
    // as absolute paths, a file address and no address at all.
    for (const char* address : {"../settings.yaml", "/etc/passwd", "web/../../x", "file:///etc/passwd", "a\\..\\b", ""})
        EXPECT_FALSE(WebView::ShippedPage(address)) << address;
}

TEST(WebView, ShowsThePlainTextOfAPage) {
    // Title, style, script and comment vanish with their content, and the `<` inside the script
    // must not be taken for a tag. Paragraphs are parted by a blank line, `<b>` adds no break,
    // `&#33;` becomes an exclamation mark and `&nbsp;` a space.
    EXPECT_EQ(WebView::PageText("<html><head><title>T</title><style>p{}</style></head><body><p>One &amp; two</p>"
                                "<script>alert('x < y')</script><!-- hidden --><p>Three&#33;&nbsp;<b>four</b></p>"
                                "</body></html>"),
              "One & two\n\nThree! four");
}

} // namespace
} // namespace torvane

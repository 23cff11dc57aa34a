/*
 * Tests the weather set first under a bare sky and then with reports fetched from a local web
 * server. The first fixture builds the sky, finds its parts through their static instances and
 * loads weathers either at once or as a fade; game time then runs so that rain, lamps and light
 * follow. The second fixture moves the device's date forward, starts a download and watches the
 * request count, the stored reports and the airport's weather. Both depend on the declaration
 * order of their members.
 */
#include "aircraft/Aircraft.h"
#include "content/environment/Environment.h"
#include "content/environment/Lamps.h"
#include "engine/platform/Settings.h"
#include "game/Master.h"
#include "game/quality/QualitySet.h"
#include "levels/Level.h"
#include "navigation/KW_RemoteMeteo.h"
#include "navigation/KW_SolarZenith.h"
#include "navigation/KW_WeatherSet.h"
#include "navigation/lights/LightsGroup.h"
#include "sortie/WorldFlight.h"
#include "support/GameTest.h"
#include "support/WebServer.h"
#include "world/KW_WorldManager.h"
#include "world/sky/Sky.h"

#include <chrono>
#include <thread>

namespace torvane {
namespace {

using enum KW_WeatherType;
using enum KW_CloudType;
using namespace std::chrono_literals;

/// A sky with its weather, around a level and an aircraft that are never woken.
class WeatherSet : public GameTest {
protected:
    WeatherSet() {
        Level::ActiveLevel = &dormant.Add<Level>();
        Level::ActiveLevel->ActiveAircraft = &aircraft;
    }

    void Load(float hour, KW_WeatherType type, KW_CloudType clouds) {
        set.LoadWeather({hour, type, clouds, 1000, 0, 0}, true);
    }

    // Declared first because BuildSky creates what Sky::Instance and KW_WeatherSet::instance point
    // to, and the members below dereference both.
    SceneObject& scene = Scene::Create("Scene", [](SceneObject& object) { BuildSky(object); });
    // Made inactive while it is built, before Level and Aircraft are added to it, so that neither
    // wakes; the constructor points the statics at them by hand.
    SceneObject& dormant = Scene::Create("Dormant", [](SceneObject& object) { object.SetActive(false); });
    Aircraft& aircraft = dormant.Add<Aircraft>();
    Sky& sky = *Sky::Instance;
    KW_WeatherSet& set = *KW_WeatherSet::instance;
    KW_WeatherEvents& events = *set.WeatherEvents;
};

TEST_F(WeatherSet, TheSunRisesInTheEastAndAgreesWithTheAlmanac) {
    // Latitude, longitude and UTC hour. The date goes back to StandardDay on each pass, since
    // AddHours adds to what is there; 22 h at 151 east is about 8 in the morning by the sun.
    for (const Vec3& where : {Vec3(45, 0, 7), Vec3(-34, 151, 22), Vec3(64, -20, 1)}) {
        sky.Latitude = where.x;
        sky.Longitude = where.y;
        sky.Date = KW_Weather::StandardDay;
        sky.AddHours(where.z);
        EXPECT_NEAR(sky.SunZenith(), KW_SolarZenith::ComputeSolarZenith(where.x, where.y, sky.Date), 0.7f);
    }
    Load(12, Clear, None);
    EXPECT_NEAR(HeadingOf(Lighting::Current().SunDirection), 180, 3);
    sky.AddHours(-5.5f);
    EXPECT_NEAR(HeadingOf(Lighting::Current().SunDirection), 85, 5);
    EXPECT_EQ(sky.ClockText(), "06:30");
}

TEST_F(WeatherSet, LoadsAtOnceOrFades) {
    Load(12, Rain, Overcast);
    EXPECT_THAT(Vec4(sky.CloudDensity, sky.CloudSharpness, sky.CloudBrightness, sky.Fogginess),
                IsNear(Vec4(1, 0.1f, 0.3f, 0.5f), 1e-5f));
    EXPECT_NEAR(Lighting::Current().FogDensity, 0.00012f, 1e-8f);
    EXPECT_TRUE(events.IsRaining);

    game.Advance(10);
    // Without the second argument the weather fades: the density falls from 1 to exp(-1) = 0.37 in
    // 5 s, while the rain ends at the call. The hour 3 is not taken over, and the set turns itself
    // off once the fade is done.
    set.LoadWeather({3, Clear, None, 1000, 0, 0});
    EXPECT_FALSE(events.IsRaining);
    game.Advance(5);
    EXPECT_NEAR(sky.CloudDensity, std::exp(-1), 0.02f);
    game.Advance(21);
    EXPECT_FALSE(set.Enabled());
    EXPECT_EQ(sky.ClockText(), "12:00");
}

TEST_F(WeatherSet, RainEndsAboveTheOvercastAndReturnsBelowIt) {
    Load(12, Rain, Overcast);
    // With the base at 1000 the switch depends on where the aircraft comes from: at 1050 it still
    // rains on the way up but not on the way down, so small changes of altitude near the base do
    // not toggle it. The order of the cases matters.
    for (const auto& [altitude, raining] : {std::pair(1050, true), {1150, false}, {1050, false}, {950, true}}) {
        aircraft.Altitude = altitude;
        game.Advance(3);
        EXPECT_EQ(events.IsRaining, raining) << altitude;
        EXPECT_EQ(set.cloudDensity, raining ? 1 : 0) << altitude;
    }
}

TEST_F(WeatherSet, FollowsTheNearestReportAndKeepsTheClock) {
    auto& world = dormant.Add<KW_WorldManager>();
    KW_WorldManager::instance = &world;
    Master::WeatherEngine = "real";
    // Latitude, longitude and report. From latitude 40 the first is 10 degrees away and the second
    // 39, so snow then replaces rain.
    world.Weathers = {{50, 0, "AAAA 27010KT SN OVC020"}, {1, 0, "BBBB 27010KT RA BKN020"}};
    game.Advance(1);
    EXPECT_TRUE(events.IsRaining);
    EXPECT_EQ(sky.CloudDensity, 0.7f);

    sky.AddHours(2);
    world.CurrentLatitude = 40;
    game.Advance(3);
    EXPECT_TRUE(events.IsSnowing);
    EXPECT_EQ(sky.ClockText(), "14:00");
}

TEST_F(WeatherSet, AFlashThatIsCutShortRestoresTheLight) {
    Load(12, Storm, Overcast);
    const Color calm = Lighting::Current().Ambient;
    // Waits up to 750 × 0.02 = 15 s for a flash. The ASSERT below makes sure the light has
    // changed, or the check that EventsEnd restores it would prove nothing.
    for (int frame = 0; frame < 750 && !events.thunder; ++frame) game.Tick(0.02f);
    game.Advance(0.1f);
    ASSERT_GT(Distance(Lighting::Current().Ambient.Rgb(), calm.Rgb()), 0.02f);
    events.EventsEnd();
    game.Tick(0.02f);
    EXPECT_THAT(Lighting::Current().Ambient.Rgb(), IsNear(calm.Rgb(), 0.002f));
    EXPECT_FALSE(events.IsCallPending("startThunder"));
}

TEST_F(WeatherSet, LampsFollowTheNightAndLostGroupsAreDropped) {
    QualitySet::Lights = 1;
    // The second group is given level 2 and stays dark with Lights at 1; the third is destroyed
    // after 0.05 s and must leave the set's list, which ends with two.
    const Halo &lamps = AddNightLamps(scene, "Lamps"), &fineLamps = AddNightLamps(scene, "Fine", 2);
    AddNightLamps(scene, "Streamed").Object().Destroy(0.05f);
    Load(18, Clear, None);
    game.Advance(0.08f);
    EXPECT_TRUE(lamps.Enabled()) << "dusk counts as night at a load";
    game.Advance(1);
    EXPECT_FALSE(lamps.Enabled());

    sky.AddHours(2);
    game.Advance(3);
    EXPECT_TRUE(lamps.Enabled());
    EXPECT_FALSE(fineLamps.Enabled());
    EXPECT_EQ(set.lightsGroups.size(), 2);

    LightsGroup& group = *lamps.Object().Get<LightsGroup>();
    group.SetOn(false);
    EXPECT_FALSE(lamps.Enabled());
    scene.FindChild("Weather")->Destroy();
    game.Tick(0.02f);
    group.SetOn(true);
    EXPECT_FALSE(lamps.Enabled()) << "with no weather set it is day";
}

TEST_F(WeatherSet, OneFlashRunsAlongAChainHoweverOftenNightFalls) {
    AddRunningLamps(scene, "Chain", std::array{AxisX, AxisY, AxisZ}, {}, 1);
    // Night falls twice, so a flash left running from the first would show as a second lamp lit in
    // the same tick.
    for (const float hour : {23, 12, 23}) {
        Load(hour, Clear, None);
        game.Advance(0.1f);
    }
    const auto lamps = scene.FindChild("Chain")->GetAllInChildren<Halo>();
    std::set<const Halo*> seen;
    for (int frame = 0; frame < 50; ++frame) {
        game.Tick(0.02f);
        ASSERT_LE(std::ranges::count_if(lamps, &Halo::Enabled), 1);
        for (const Halo* lamp : lamps)
            if (lamp->Enabled()) seen.insert(lamp);
    }
    EXPECT_EQ(seen.size(), 3);
}

class WeatherDownload : public testing::Test {
protected:
    static inline const std::string Path = "/tv/airportmetars.txt", Report = "LIPX 121650Z 27010KT SN OVC020\n";

    /// Starts a scene some time after the last, and lets more than the download's 30 s go by. The download's time-out
    /// counts game time and the server answers in wall time, which a busy machine stretches: the game's clock keeps
    /// to a pace that gives the server seconds of the wall clock.
    void StartAfter(std::chrono::hours wait) {
        // A frame of 0.1 s thus takes 10 ms of real time, and 320 frames are 32 game seconds in
        // 3.2 real ones.
        constexpr float GameSecondsPerRealSecond = 10, Frame = 0.1f;
        Device::PinClock(Device::UtcNow() + wait);
        Scene::Create("Meteo").Add<KW_RemoteMeteo>();
        const auto began = std::chrono::steady_clock::now();
        for (int frame = 1; frame <= 320; ++frame) {
            game.Tick(Frame);
            // Sleeping until a time counted from `began` keeps late frames from adding up.
            std::this_thread::sleep_until(began +
                                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                              std::chrono::duration<float>(frame * Frame / GameSecondsPerRealSecond)));
        }
    }

    // Has to come before the game, which takes its address at construction.
    WebServer server;
    ThrowawayGame game{{.Server = server.Address()}};
};

TEST_F(WeatherDownload, FetchesOnceADay) {
    server.Serve(Path, {Report});
    Settings::SetString("LastDownloadMeteo", "yesterday");
    StartAfter(0h);
    EXPECT_EQ(KW_Main::getAirport("LIPX")->CurrentWeather->WeatherType, Snow);
    // 23 h after the first download nothing is asked for; 2 h more make 25 and bring a second
    // request.
    StartAfter(23h);
    EXPECT_EQ(server.RequestCount(Path), 1);
    StartAfter(2h);
    EXPECT_EQ(server.RequestCount(Path), 2);
}

TEST_F(WeatherDownload, AWorldFlightRenewsTheReportsAndItsSkyFollowsThem) {
    server.Serve(Path, {Report});
    Master::WeatherEngine = "real";
    const WorldFlight flight(game, {.Latitude = 45.4f, .Longitude = 10.9f, .Altitude = 500});
    game.Advance(3);
    EXPECT_EQ(server.RequestCount(Path), 1);
    EXPECT_EQ(KW_Main::getAirport("LIPX")->CurrentWeather->WeatherType, Snow);
    EXPECT_TRUE(KW_WeatherSet::instance->WeatherEvents->IsSnowing);
}

TEST_F(WeatherDownload, ABadAnswerKeepsTheReports) {
    const std::string stored = Settings::GetString(KW_Main::WeatherReportsKey);
    // An empty body, a page of markup, a good report under status 500, one followed by 5 MiB of
    // spaces, and one that stalls. Each start is 25 h after the last, so a download is due each
    // time, and the final count shows that there was one request for each answer.
    const WebServer::Answer answers[] = {{""},
                                         {"<html>Please sign in</html>"},
                                         {Report, 500},
                                         {Report + std::string(5 << 20, ' ')},
                                         {.Body = Report, .Stall = true}};
    for (const WebServer::Answer& answer : answers) {
        server.Serve(Path, answer);
        StartAfter(25h);
        EXPECT_TRUE(Settings::GetString(KW_Main::WeatherReportsKey) == stored) << answer.Body.substr(0, 40);
    }
    EXPECT_EQ(server.RequestCount(Path), std::size(answers));
}

} // namespace
} // namespace torvane

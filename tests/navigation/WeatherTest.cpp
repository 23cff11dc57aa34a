/*
 * Reads weathers from report lines, from settings and from chance, and checks the type, clouds,
 * icon and text that come of them; the last test holds the solar zenith against fixed figures.
 * Settings and KW_Weather::SkyZenith are shared state, set by a test before it asks.
 */
#include "engine/platform/Settings.h"
#include "navigation/KW_SolarZenith.h"
#include "navigation/KW_Weather.h"
#include "support/EngineTest.h"

namespace torvane {
namespace {

using WeatherTest = EngineTest;
using enum KW_WeatherType;
using enum KW_CloudType;

TEST_F(WeatherTest, ReadsTheObservationOfAReport) {
    // The clouds come from the densest layer, not the lowest: FEW030 BKN080 gives Broken at 8000
    // ft × 0.3048 = 2438.4 m. Wind is in m/s, so 10 KT is 5.14, and gusts are left out. What
    // follows RMK or TEMPO does not count, and a line with no usable layer gets None and 3000.
    const struct {
        const char* Line;
        KW_WeatherType Type;
        KW_CloudType Clouds;
        float Base, Wind;
    } cases[] = {
        {"LIPX 121650Z 27010KT 9999 FEW030 BKN080 18/12 Q1015", Clear, Broken, 2438.4f, 5.14f},
        {"KSNA 121650Z AUTO VRB03KT CAVOK", Clear, None, 3000, 1.54f},
        {"LIPX 121650Z 18005MPS 3000 RA OVC010", Storm, Overcast, 304.8f, 5},
        {"LIPX 27045G60KT -DZ BR SCT010", Rain, Scattered, 304.8f, 23.15f},
        {"LIPX -SHRA SN", Storm, None, 3000, 0},
        {"LIPX BR SN OVC///", Snow, None, 3000, 0},
        {"LIPX HZ RMK LTG DSNT TSNO", Fog, None, 3000, 0},
        {"LIPX 09004KT FEW020 TEMPO 27030KT TSRA BKN050", Clear, Few, 609.6f, 2.06f},
        {"KSNA", Clear, None, 3000, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Line);
        const KW_Weather weather(45, 10, expected.Line);
        EXPECT_EQ(weather.WeatherType, expected.Type);
        EXPECT_EQ(weather.CloudType, expected.Clouds);
        EXPECT_NEAR(weather.CloudsBase, expected.Base, 0.1f);
        EXPECT_NEAR(weather.Wind, expected.Wind, 0.01f);
        // Skips the four-letter station name, so the text keeps its leading space and is empty for
        // "KSNA".
        EXPECT_EQ(weather.Metar, expected.Line + 4);
    }
}

TEST_F(WeatherTest, FollowsTheSettings) {
    // A fraction of the day: 0.0625 × 24 = 1.5 h, hence 01:30.
    Settings::SetFloat("weathertime", 0.0625f);
    Settings::SetFloat("weatherclouds", 0.625f);
    const KW_Weather weather = KW_Weather::GetFromSettings();
    EXPECT_EQ(weather.CloudType, Scattered);
    EXPECT_EQ(weather.getMeteoIcon(), "night_clouds");
    EXPECT_THAT(weather.getMeteoDescription(), testing::StartsWith("01:30 UTC\n"));
    EXPECT_THAT(KW_Weather(16.2f, Clear, None, 0, 0, 0).getMeteoDescription(), testing::StartsWith("16:12"));
    // As a float 3.6 lies a little below its value, so cutting off the minutes instead of rounding
    // would give 03:35.
    EXPECT_THAT(KW_Weather(3.6f, Clear, None, 0, 0, 0).getMeteoDescription(), testing::StartsWith("03:36"));
}

TEST_F(WeatherTest, TheIconOfAFlightToComeFollowsItsOwnHourWhateverTheSkyDraws) {
    const KW_Weather night(1, Clear, Few, 3000, 2, 20);
    KW_Weather::SkyZenith = 30; // the menu's sky at noon
    EXPECT_EQ(night.getMeteoIcon(), "day");
    EXPECT_EQ(night.OwnMeteoIcon(), "night");
    EXPECT_EQ(KW_Weather(12, Rain, Overcast, 800, 5, 0).OwnMeteoIcon(), "day_rain");
    KW_Weather::SkyZenith.reset();
}

TEST_F(WeatherTest, RandomRainFallsFromAnOvercastSky) {
    for (int i = 0; i < 200; ++i) {
        const KW_Weather weather = KW_Weather::GetRandom();
        // Holds in both directions, and depends on the enum's order from Rain upwards.
        EXPECT_EQ(weather.WeatherType >= Rain, weather.CloudType == Overcast);
    }
}

TEST(SolarZenith, FollowsTheHourAndIsNeverUndefined) {
    using namespace std::chrono_literals;
    constexpr auto Day = KW_Weather::StandardDay;
    EXPECT_NEAR(KW_SolarZenith::ComputeSolarZenith(45, 0, Day + 12h), 30.2f, 0.1f);
    EXPECT_NEAR(KW_SolarZenith::ComputeSolarZenith(45, 0, Day), 120.3f, 0.1f);
    EXPECT_NEAR(KW_SolarZenith::ComputeSolarZenith(45, 15, Day + 15h), 59, 0.1f);
    // Around here the sun is overhead, where a cosine rounded above 1 would make acos return NaN;
    // ASSERT_LT fails on NaN, as such a comparison is false.
    for (float latitude = 14.7f; latitude < 15; latitude += 0.002f)
        for (float longitude = -0.8f; longitude < -0.7f; longitude += 0.005f)
            ASSERT_LT(KW_SolarZenith::ComputeSolarZenith(latitude, longitude, Day + 12h), 1);
}

} // namespace
} // namespace torvane

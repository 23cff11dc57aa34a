/*
 * Checks how the world's text tables and stored settings become airports, waypoints, flight plans,
 * weather and airport layouts. Some tests parse single lines or a short text, while those of the
 * fixture run KW_Main::Init on the tables in the assets or on replacements laid over them.
 * KW_Main's state is static and outlives a test, so it is reset before each load, and the overlay
 * and the airports are taken away at the end. Replacements must be in place before Load.
 */
#include "airports/KAirportCompactDatabase.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"
#include "world/KW_Main.h"

#include <fmt/format.h>
#include <set>

namespace torvane {
namespace {

using testing::ElementsAre;

class WorldDatabase : public EngineTest {
public:
    ~WorldDatabase() override {
        Assets::Overlay({});
        KW_Main::Airports.clear();
    }

protected:
    // Resets the flag and the airports first, so that one test can load several times, as the
    // stored-plan cases do, each time from the settings of that moment.
    static void Load() {
        KW_Main::initialized = false;
        KW_Main::Airports.clear();
        KW_Main::Init();
    }
    // Files written earlier stay in the folder, so calls add up: a test can replace several tables
    // one after another before it loads.
    void Replace(const std::string& table, std::string_view text) {
        fixtures.Write("kworld/data/" + table, text);
        Assets::Overlay(fixtures.Path);
    }

    TemporaryFolder fixtures;
};

TEST(WorldRecords, LongAirportNamesAreShortenedOnlyAsFarAsNeeded) {
    // The second name, at 36 characters, needs only the spaces about its dash removed and stops at
    // 34. The third has 35 characters, though 42 bytes in UTF-8, and stays whole: the length that
    // counts is in characters, not bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"Aeroporto di Roma - Fiumicino / Leonardo da Vinci Airport", "Aeroporto di Roma-Fiumicino/Leonardo da Vinci"},
        {"Milano - Linate / Forlanini Airport.", "Milano-Linate / Forlanini Airport."},
        {"Ängelholm-Höganäs Ödåkra Åå Airport", "Ängelholm-Höganäs Ödåkra Åå Airport"}};
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(KW_Airport::Parse("1;LIRF;" + name + ";41.8;12.25;Europe;Italy;Rome;163;3900")->Name, expected);
}

TEST(WorldRecords, AWaypointKeepsWhatCouldBeRead) {
    const KW_Waypoint beacon = KW_Waypoint::Parse("45.5;9.2;E;MXP");
    // The uid joins WP, the type, the ident, the longitude, an X and the latitude, so the
    // coordinates come in the opposite order to the line's.
    EXPECT_EQ(beacon.uid, "WPEMXP9.2X45.5");
    EXPECT_EQ(beacon.Description(), "VOR");

    const KW_Waypoint broken = KW_Waypoint::Parse("45.5;east;E;MXP");
    // The unreadable longitude becomes 0, in x, while the latitude before it survives.
    EXPECT_EQ(broken.Coordinate(), Vec2(0, 45.5f));
    EXPECT_EQ(broken.IconId(), 999);
}

TEST_F(WorldDatabase, MalformedLinesAreSkippedAndAnAbsentHomeLeavesThePlanEmpty) {
    // The first line has too few fields, the second is blank and the last has x for its latitude,
    // so GOOD alone remains.
    Replace("airports.txt", "1;BAD1;Short\n\n2;GOOD;Field;1;2;Africa;Land;Town;90;2000\n3;BAD2;F;x;2;A;L;T;90;2000\n");
    Replace("cities.txt", "1;Nowhere;1;2;many\n2;Somewhere;1;2;300\n");
    Replace("buildings.txt", "Tower;north\n");
    Load();
    ASSERT_EQ(KW_Main::Airports.size(), 1);
    EXPECT_EQ(KW_Main::Airports[0]->MenuDescription(), "GOOD TOWN LAND");
    EXPECT_EQ(KW_Main::Cities.size(), 1);
    EXPECT_TRUE(KW_Main::Buildings.empty());
    // LIPX, the home that an empty setting falls back to, is not in this table, so the plan gets
    // no targets. Its getters must still answer: an empty report for the origin, and the weather
    // of the settings for the destination.
    EXPECT_TRUE(KW_Main::FlightPlan.targets.empty());
    EXPECT_EQ(KW_Main::FlightPlan.GetOriginMetar(), "");
    EXPECT_EQ(KW_Main::FlightPlan.GetDestinationWeather().CloudType, KW_Weather::GetFromSettings().CloudType);
}

TEST_F(WorldDatabase, AStoredPlanIsKeptUnlessNothingOfItIsKnown) {
    // Unknown idents are dropped and the known ones keep their order. Idents are matched with
    // their case, so lirf finds nothing, and a plan left with no target falls back to LIPX.
    const std::pair<const char*, const char*> cases[] = {
        {"", "LIPX;"}, {"????;;lirf;", "LIPX;"}, {"EHAM;????;LIRF;", "EHAM;LIRF;"}};
    for (const auto& [stored, expected] : cases) {
        Settings::SetString("FlyPlan", stored);
        Load();
        EXPECT_EQ(KW_Main::FlightPlan.SerializeData(), expected);
    }
}

TEST_F(WorldDatabase, NewReportsReplaceOnlyTheWeatherOfTheirAirports) {
    Load();
    const std::string rome = KW_Main::getAirport("LIRF")->CurrentWeather->Metar;
    ASSERT_FALSE(rome.empty());
    EXPECT_TRUE(
        std::ranges::all_of(KW_Main::Airports, [](auto& airport) { return airport->CurrentWeather.has_value(); }));

    Settings::SetString(KW_Main::WeatherReportsKey, "???? 121650Z FG\nLIPX 121650Z 27010KT SN\r\n");
    // Called directly and not through Load, which would clear the airports and with them the
    // weather that Rome has to keep.
    KW_Main::LoadWeathers();
    EXPECT_EQ(KW_Main::Weathers.size(), 1);
    EXPECT_EQ(KW_Main::FlightPlan.GetOriginMetar(), "LIPX  121650Z 27010KT SN");
    EXPECT_EQ(KW_Main::getAirport("LIRF")->CurrentWeather->Metar, rome);
}

TEST_F(WorldDatabase, RoutesFollowTheGreatCircleInShortLegs) {
    // Over land, the date line, the north pole, and between near antipodes.
    for (const char* route : {"LIPX;LIRF;", "RJTT;KSFO;", "PABR;ENTC;", "LEMD;NZWN;"}) {
        SCOPED_TRACE(route);
        KW_FlightPlan plan;
        plan.LoadData(route);
        ASSERT_EQ(plan.targets.size(), 2);
        EXPECT_EQ(plan.points.front(), plan.targets.front());
        EXPECT_EQ(plan.points.back(), plan.targets.back());
        float flown = 0;
        for (std::size_t i = 1; i < plan.points.size(); ++i) {
            const KW_Waypoint& point = *plan.points[i];
            EXPECT_LT(point - *plan.points[i - 1], 300);
            flown += point - *plan.points[i - 1];
            // A point made up for the route is named after its index, R007 at index 7, while a
            // real waypoint on the way keeps its own ident.
            EXPECT_TRUE(!point.uid.starts_with("GPSROUTE__") || point.Ident == fmt::format("R{:03}", i)) << point.Ident;
        }
        EXPECT_LT(flown, 1.15f * plan.TotalDistance);
    }
}

TEST_F(WorldDatabase, RemovingATargetReroutes) {
    KW_FlightPlan plan;
    plan.LoadData("LIPX;EGLL;LIRF;");
    EXPECT_FALSE(plan.RemoveAirport("KJFK"));
    EXPECT_TRUE(plan.RemoveAirport("EGLL"));
    EXPECT_NEAR(plan.TotalDistance, 414, 2);
    // The two targets left are 414 km apart, more than the 300 allowed for one leg, so one point
    // must stand between them.
    ASSERT_EQ(plan.points.size(), 3);
    EXPECT_THAT(plan.points[1]->uid, testing::StartsWith("WP")) << "a real waypoint lies near the midpoint";
}

TEST(AirportLayouts, TheFirstSoundLayoutOfAnIdentIsFound) {
    // The two AAAA blocks differ in elevation, 1200 against 999, which tells which of them was
    // read. The last two numbers of a runway or building line are x and z, with y left at 0.
    const KAirportCompactDatabase database(
        "airport AAAA 1 2 1200\nrunway 09 27 3000 75 90 10 20\nbuilding TWR_1 45 5 6\n"
        "airport BBBB 1 2 1200\nbase 1 2 3\n"
        "airport AAAA 1 2 999\n",
        "layouts.txt");
    const auto layout = database.Get("AAAA");
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->AirportElevation, 1200);
    EXPECT_EQ(layout->runways.at(0).Center(), Vec3(10, 0, 20));
    EXPECT_EQ(layout->runways.at(0).Border(), 7.5f);
    EXPECT_THAT(layout->buildingsPositions, ElementsAre(Vec3(5, 0, 6)));
    EXPECT_FALSE(database.Get("aaaa"));

    std::vector<std::string> errors;
    // The observer holds a reference to the local list, so it must be removed before the test
    // returns.
    Log::Observe([&](Log::Severity severity, std::string_view line) {
        if (severity == Log::Severity::Error) errors.emplace_back(line);
    });
    // The faulty base line is the fifth of the text. Its error is reported when BBBB is asked for,
    // and it does not keep AAAA from being read.
    EXPECT_FALSE(database.Get("BBBB")) << "a base point with no z";
    Log::Observe({});
    EXPECT_THAT(errors, ElementsAre(testing::StartsWith("layouts.txt:5: the layout of BBBB has a line")));
}

TEST_F(WorldDatabase, EveryAirportHasALayoutWhoseBaseHoldsEverything) {
    Load();
    const KAirportCompactDatabase database(Assets::Read("kworld/data/layouts.txt"), "kworld/data/layouts.txt");
    std::set<std::string> idents;
    for (const auto& airport : KW_Main::Airports) {
        SCOPED_TRACE(airport->Ident);
        idents.insert(airport->Ident);
        const auto layout = database.Get(airport->Ident);
        ASSERT_TRUE(layout);
        EXPECT_TRUE(std::ranges::is_sorted(layout->runways, std::greater(), &KAirportDesignerRunway::lenght));

        std::vector<Vec3> points = layout->buildingsPositions;
        for (const auto& taxi : layout->taxis) points.insert(points.end(), taxi.path.begin(), taxi.path.end());
        for (const auto& runway : layout->runways)
            for (const float along : {-0.52f, -0.25f, 0.0f, 0.25f, 0.52f})
                for (const float across : {-runway.width, runway.width})
                    points.push_back(runway.Center() +
                                     AngleAxis(runway.orientation, AxisY) * Vec3(across, 0, along * runway.lenght));
        // Each runway has added ten points: five along it, reaching 2% of its length past either
        // end, each taken a full width to both sides of the centre line, which is twice the
        // runway's half width.
        EXPECT_TRUE(std::ranges::all_of(points, [&](Vec3 point) { return layout->BaseContains(Horizontal(point)); }));
    }
    // The set drops duplicates, so equal sizes mean that no two airports share an ident.
    EXPECT_EQ(idents.size(), KW_Main::Airports.size());
    EXPECT_GT(idents.size(), 3000);
}

} // namespace
} // namespace torvane

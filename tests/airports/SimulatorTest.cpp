/*
 * Plays simulator levels and flights over the world through the game fixture, and checks the state
 * that they leave. The level tests fill in a SortiePlan, let a Sortie run to a condition or to its
 * end, and read the level and its aircraft through global pointers while that sortie is in scope.
 * The tests of streaming and detail place a WorldFlight over LIPX instead, tick the game until the
 * airport's generator has finished, and inspect the objects built. Settings, the play box's
 * Continue flag and KW_Main's data pass between sorties, so they are set before the sortie or
 * flight that depends on them is made.
 */
#include "aircraft/Aircraft.h"
#include "airports/MobileAirportGenerator.h"
#include "content/ui/Kit.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/LODGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/Master.h"
#include "game/quality/QualitySet.h"
#include "levels/PlayBox.h"
#include "levels/simulator/Level6Missions.h"
#include "levels/simulator/Level_TestAirports.h"
#include "levels/steps/FlightSteps.h"
#include "levels/steps/LevelStep.h"
#include "levels/steps/TakeOffSteps.h"
#include "sortie/Sortie.h"
#include "sortie/WorldFlight.h"
#include "support/GameTest.h"
#include "world/KW_Airport.h"
#include "world/KW_Main.h"
#include "world/KW_WorldManager.h"

#include <fmt/format.h>

namespace torvane {
namespace {

// Idents each closed by a semicolon: the flight leaves from LIPX and is expected to end at LIRF.
constexpr std::string_view Plan = "LIPX;LIRF;";

class Simulator : public GameTest {
protected:
    // Looked up anew at each call, so it follows whichever level is active; a reference kept from
    // one sortie must not be used in the next.
    static Level& TheLevel() { return *Level::ActiveLevel; }
    static Aircraft& Plane() { return *TheLevel().ActiveAircraft; }
    // Latitude in x and longitude in y, from the aircraft's offset in metres to the world's
    // current coordinate. A degree of latitude is taken as 111,320 m, and one of longitude shrinks
    // with the cosine of the latitude: at 45°, 1,113.2 m north is 0.01° but 1,113.2 m east is
    // about 0.0141°.
    static Vec2 PlaneCoordinate() {
        const KW_WorldManager& world = *KW_WorldManager::instance;
        const Vec3 origin = world.WorldPositionFromCoords(world.CurrentLatitude, world.CurrentLongitude);
        const Vec3 away = Plane().Object().Position() - origin;
        return {world.CurrentLatitude + away.z / 111320,
                world.CurrentLongitude + away.x / (111320 * CosDeg(world.CurrentLatitude))};
    }

    // Leaves the plan's other fields at their defaults; tests that need a route set Plan
    // afterwards.
    SortiePlan Flight(std::string entry, int seed = 1) { return {.Entry = std::move(entry), .Seed = seed}; }
};

TEST_F(Simulator, ThePilotWinsEveryFlight) {
    struct Case {
        std::string Entry;
        std::string Plan;
        int Seed;
        std::string LandedOn; ///< Empty for anywhere.
    };
    // Entry 0603 is flown with two seeds. Each case has its own sortie, which ends with its pass
    // of the loop, before the next one starts.
    for (const Case& c : {Case{"0601", std::string(Plan), 1, "LIRF"},
                          {"0602", "", 1, "LIPX"},
                          {"0604", "", 1, ""},
                          {"0603", "", 4, ""},
                          {"0603", "", 17, ""}}) {
        SortiePlan plan = Flight(c.Entry, c.Seed);
        // A case without a route gets LIPX alone, which is why 0602 is expected to land where it
        // set out.
        plan.Plan = c.Plan.empty() ? "LIPX;" : c.Plan;
        Sortie sortie(game, plan);
        EXPECT_EQ(sortie.Fly(), Sortie::Result::Win) << c.Entry << " " << sortie.Report(0);
        if (!c.LandedOn.empty()) {
            EXPECT_EQ(Plane().AtterratoIn, c.LandedOn) << c.Entry;
        }
    }
}

TEST_F(Simulator, TheDepartureRunwayIsUnderTheWheelsAndLinedUp) {
    SortiePlan plan = Flight("0604");
    Sortie sortie(game, plan);
    // Stops as soon as the level has started, so that the aircraft is measured where it was placed
    // and not after a take-off roll.
    sortie.FlyUntil([] { return TheLevel().Started; });
    SceneObject* airport = Scene::Find("LIPX");
    ASSERT_TRUE(airport);
    // The marker is searched for among inactive objects too, and its parent is the runway, whose
    // box and axes the rest of the test uses.
    const SceneObject& threshold = *airport->FindDescendant("l_ident", Search::IncludeInactive);
    EXPECT_LT(Length(Horizontal(Plane().Object().Position() - threshold.Position())), 1);
    // DeltaAngle compares across north: headings of 359.8° and 0.1° differ by 0.3°, not by 359.7°.
    EXPECT_NEAR(DeltaAngle(Plane().Object().EulerAngles().y, threshold.EulerAngles().y), 0, 0.5f);
    // Nothing of the terrain stands above the paving along the runway.
    const SceneObject& runway = *threshold.Parent();
    const auto* box = runway.Get<Collider>();
    ASSERT_TRUE(box);
    // Takes 25 points, 100 m apart, along the runway's own z axis, and allows the ground to reach
    // 0.2 m above the airport's height.
    for (float along = -1200; along <= 1200; along += 100) {
        const Vec3 point = runway.TransformPoint(AxisZ * along);
        EXPECT_LT(Level::GroundHeight(point.x, point.z), airport->Position().y + 0.2f) << along;
    }
}

TEST_F(Simulator, AFlightLeftInTheAirContinuesWhereItWas) {
    SortiePlan plan = Flight("0601");
    plan.Plan = Plan;
    // Kept outside the block, since the aircraft they are read from belongs to the first sortie
    // and the second is compared with them.
    Vec2 place;
    float fuel = 0, clock = 0;
    {
        Sortie sortie(game, plan);
        sortie.FlyUntil([] { return TheLevel().LevelTime > 200; });
        ASSERT_EQ(Plane().Stato, eAereoState::INVOLO);
        place = PlaneCoordinate();
        fuel = Plane().FuelLeft;
        clock = TheLevel().LevelTime;
        // Refuelling counts as flying.
        Plane().Stato = eAereoState::REFUELING;
        // Ending the level is what stores the flight to continue, and whether it does so depends
        // on the aircraft's state at that moment.
        TheLevel().GameOver();
        ASSERT_TRUE(Level6_Mission01::HasContinueData());
    }

    // Set before the second sortie is made, because that one has to take up the stored flight as
    // it starts.
    PlayBox::Find("0601")->Continue = true;
    {
        Sortie sortie(game, plan);
        // Checked with no FlyUntil before it: making the sortie must already have restored the
        // flight. The 0.01° allowed is about 1.1 km of latitude.
        EXPECT_NEAR(PlaneCoordinate().x, place.x, 0.01f);
        EXPECT_NEAR(PlaneCoordinate().y, place.y, 0.01f);
        EXPECT_NEAR(Plane().FuelLeft, fuel, 1);
        EXPECT_NEAR(TheLevel().LevelTime, clock, 0.1f);
        EXPECT_EQ(Plane().LandingGearState, eGearState::UP);
        // A crash removes the offer.
        Plane().Stato = eAereoState::ESPLOSO;
        TheLevel().GameOver();
        EXPECT_FALSE(Level6_Mission01::HasContinueData());
    }
    // The play box outlasts the sortie, so the flag is put back for the flights that follow.
    PlayBox::Find("0601")->Continue = false;
}

TEST_F(Simulator, AStoredAircraftThatIsUnknownIsTheSelectedOne) {
    // Stands in the stored data before the sortie starts with Continue set; the level must pass
    // over this name and take Master::Aircraft.
    Settings::SetString("ContinueData_Aircraft", "../../F18");
    PlayBox::Find("0601")->Continue = true;
    SortiePlan plan = Flight("0601");
    plan.Plan = Plan;
    Sortie sortie(game, plan);
    EXPECT_EQ(TheLevel().AircraftModel(), Master::Aircraft);
    PlayBox::Find("0601")->Continue = false;
}

TEST_F(Simulator, AnEmptyPlanStartsFromTheHomeAirport) {
    KW_Main::Init();
    // Emptied after Init, so that no route it may have left remains. The sortie's own Plan stays
    // at its default as well.
    KW_Main::FlightPlan.Reset();
    Sortie sortie(game, Flight("0604"));
    sortie.FlyUntil([] { return TheLevel().Started; });
    EXPECT_TRUE(Scene::Find("LIPX"));
    EXPECT_EQ(TheLevel().Steps.front()->TargetName, "LIPX");
}

TEST_F(Simulator, TheAirportTourShowsEachAirportOnItsRunwayAndThenFromAbove) {
    // The list of airports has to be filled before the third can be taken from it.
    KW_Main::Init();
    const KW_Airport& third = *KW_Main::Airports.at(2);
    // The tour keeps its place in two settings: the index of the airport, and the view, 0 on the
    // runway and 1 from above.
    Settings::SetInt(Level_TestAirports::IndexKey, 2);
    Settings::SetInt(Level_TestAirports::ViewKey, 0);
    const SortiePlan plan{.Level = "testairports", .Scene = "scene6"};
    {
        Sortie sortie(game, plan);
        sortie.FlyUntil([] { return TheLevel().Started; });
        auto& tour = dynamic_cast<Level_TestAirports&>(TheLevel());
        EXPECT_EQ(tour.index, 2);
        EXPECT_TRUE(dynamic_cast<LevelStep_TakeOff*>(TheLevel().CurrentStep));
        EXPECT_EQ(TheLevel().CurrentStep->TargetName, third.Ident);
        EXPECT_EQ(Plane().LandingGearState, eGearState::DOWN);
        EXPECT_LT(Plane().Altitude, 10);
        EXPECT_EQ(Kit::LabelOf(*Scene::Find("Next")->Get<Button>()).Text, "NEXT 2");
        // From the runway view, Next changes the view alone and keeps the airport. It writes the
        // settings, and the next sortie starts from them.
        tour.Next();
        EXPECT_EQ(Settings::GetInt(Level_TestAirports::ViewKey), 1);
        EXPECT_EQ(Settings::GetInt(Level_TestAirports::IndexKey), 2);
    }
    {
        // Uses the same plan with nothing set by hand: the view from above comes from what Next
        // stored in the block before.
        Sortie sortie(game, plan);
        sortie.FlyUntil([] { return TheLevel().Started; });
        auto& tour = dynamic_cast<Level_TestAirports&>(TheLevel());
        EXPECT_TRUE(dynamic_cast<LevelStep_FreeFlight*>(TheLevel().CurrentStep));
        EXPECT_EQ(TheLevel().CurrentStep->TargetName, third.Ident);
        EXPECT_EQ(Plane().LandingGearState, eGearState::UP);
        EXPECT_NEAR(Plane().Object().EulerAngles().x, 88, 1);
        const Vec3 at = Plane().Object().Position();
        // Measured from the ground below, so that a high airport does not pass on its elevation
        // alone.
        EXPECT_GT(at.y - Level::GroundHeight(at.x, at.z), 1000);
        // From above, Next goes back to view 0 and on to the following airport, here from index 2
        // to 3.
        tour.Next();
        EXPECT_EQ(Settings::GetInt(Level_TestAirports::ViewKey), 0);
        EXPECT_EQ(Settings::GetInt(Level_TestAirports::IndexKey), 3);
    }
    // Past the last airport it starts again from the first.
    Settings::SetInt(Level_TestAirports::IndexKey, static_cast<int>(KW_Main::Airports.size()));
    // The number of airports is one more than the last valid index: with three, a stored 3 has to
    // become 0.
    Sortie sortie(game, plan);
    EXPECT_EQ(dynamic_cast<Level_TestAirports&>(TheLevel()).index, 0);
}

} // namespace
} // namespace torvane

namespace torvane {
namespace {

class Streamed : public GameTest {
protected:
    /// After a load of the world, which pauses the flight behind its loading view.
    void Resume() {
        while (KW_WorldManager::instance->IsLoading()) game.Tick(Time::Step);
        // Comes after the loop, since ticking the game is what carries the load to its end.
        Level::ActiveLevel->SetResumed();
    }
};

TEST_F(Streamed, AnAirportLeftBehindIsBuiltAgainOnTheWayBack) {
    KW_Main::Init();
    const auto home = KW_Main::getAirport("LIPX");
    // High enough to clear the summits to the north of it.
    WorldFlight flight(game, {.Latitude = home->Latitude, .Longitude = home->Longitude, .Altitude = 4500});
    // Waits at most 600 frames and gives false after that, so that a build that never ends fails
    // the test instead of hanging it. A missing object or generator counts as not built yet, and a
    // finished airport returns without a tick.
    const auto built = [&] {
        for (int frame = 0; frame < 600; ++frame) {
            const SceneObject* object = Scene::Find("LIPX_airport");
            const auto* generator = object ? object->Get<MobileAirportGenerator>() : nullptr;
            if (generator && !generator->IsBuilding()) return true;
            game.Tick(Time::Step);
        }
        return false;
    };
    ASSERT_TRUE(built());

    // Flies a straight leg at 2,000 m/s, taking one step's distance off what is left in each
    // frame: 120 km take 60 seconds of game time. A load of the world on the way pauses the
    // flight, which is resumed before the next step.
    const auto carry = [&](float heading, float kilometres) {
        flight.Plane().SetEulerAngles({0, heading, 0});
        for (float left = kilometres * 1000; left > 0; left -= 2000 * Time::Step) {
            flight.Carry(2000);
            if (Master::Paused()) Resume();
        }
    };
    carry(0, 120);
    EXPECT_FALSE(Scene::Find("LIPX_airport"));
    // Back until the airport lies below.
    for (int frame = 0; frame < 20'000; ++frame) {
        const Vec3 away =
            flight.World().WorldPositionFromCoords(home->Latitude, home->Longitude) - flight.Plane().Position();
        // Only the horizontal distance counts: the flight is set to start at 4,500 m, so the full
        // distance might not fall below 3,000.
        if (Length(Horizontal(away)) < 3000) break;
        flight.Plane().SetEulerAngles({0, HeadingOf(away), 0});
        flight.Carry(1000);
        if (Master::Paused()) Resume();
    }
    ASSERT_TRUE(built());
    // Runway boxes, the approach markers and the ground to roll on are all back.
    SceneObject& airport = *Scene::Find("LIPX");
    EXPECT_TRUE(airport.FindDescendant("over_runway"));
    EXPECT_TRUE(airport.FindDescendant("l_ident"));
    const SceneObject* base = airport.FindChild("streettaxi");
    ASSERT_TRUE(base);
    EXPECT_TRUE(base->Get<Collider>());
}

/// Builds LIPX at a detail level, and gives its airport object.
SceneObject& BuildHome(ThrowawayGame& game, std::optional<WorldFlight>& flight, std::string_view detail) {
    // The order matters: the level is stored before QualitySet::Init, and both Inits run before
    // the flight that builds the airport.
    Settings::SetString("DetailLevel", fmt::format("Details {}", detail));
    QualitySet::Init();
    KW_Main::Init();
    const auto home = KW_Main::getAirport("LIPX");
    // The caller owns the flight, so the airport given back stays in place after the return. A
    // second call destroys the former flight first, and references from the earlier call end with
    // it.
    flight.emplace(game,
                   WorldFlight::Start{.Latitude = home->Latitude, .Longitude = home->Longitude, .Altitude = 3000});
    for (int frame = 0; frame < 600; ++frame) {
        const SceneObject* object = Scene::Find("LIPX_airport");
        const auto* generator = object ? object->Get<MobileAirportGenerator>() : nullptr;
        if (generator && !generator->IsBuilding()) break;
        game.Tick(Time::Step);
    }
    // Two objects are involved: LIPX_airport carries the generator that is waited for, while LIPX
    // holds the finished parts.
    return *Scene::Find("LIPX");
}

TEST_F(Streamed, BuildingsAndTheFullerLightsFollowTheDetailLevel) {
    std::optional<WorldFlight> flight;
    {
        SceneObject& airport = BuildHome(game, flight, "Low");
        EXPECT_FALSE(airport.FindChild("Buildings"));
        // One runway, 45 m wide: edge lights, an end light and approach lights at either end.
        EXPECT_TRUE(airport.FindChild("REL"));
        const SceneObject& lights = *airport.FindChild("runway_light");
        int ends = 0, approaches = 0;
        for (const SceneObject* child : lights.Children()) {
            // A comparison adds 1 when the name matches and 0 otherwise, so one pass over the
            // children counts both kinds.
            ends += child->Name == "HaloDirectional_45";
            approaches += child->Name == "ALSFII_45";
        }
        EXPECT_EQ(ends, 2);
        EXPECT_EQ(approaches, 2);
        for (const char* name : {"Runways", "streettaxi", "Apron", "Taxi", "Decal_Taxi", "Extrusion"})
            EXPECT_TRUE(airport.FindChild(name)) << name;
    }
    {
        // Builds the airport again through the same optional, now at the highest of the two levels
        // compared.
        SceneObject& airport = BuildHome(game, flight, "Full");
        const SceneObject* buildings = airport.FindChild("Buildings");
        ASSERT_TRUE(buildings);
        EXPECT_GT(buildings->ChildCount(), 3);
        for (const SceneObject* building : buildings->Children())
            EXPECT_GT(building->ChildCount(), 0) << building->Name;
    }
}

TEST_F(Streamed, TheBuildingsAndTheTaxiwaysLinesAreLeftOutOnceTheyStandSmall) {
    std::optional<WorldFlight> flight;
    SceneObject& airport = BuildHome(game, flight, "Full");
    auto& eye = Scene::Create("Eye").Add<Camera>();
    // Switched off, as it serves only as a place to look from when the culling is worked out.
    eye.SetEnabled(false);
    for (const char* name : {"Buildings", "Decal_Taxi"}) {
        SceneObject* part = airport.FindChild(name);
        ASSERT_TRUE(part) << name;
        const auto* group = part->Get<LODGroup>();
        ASSERT_TRUE(group) << name;
        EXPECT_EQ(group->ScreenRelativeHeight, 0.3f);
        // The group must hold all the part's renderers, inactive ones included: one left out would
        // not be culled with the rest.
        EXPECT_EQ(group->Renderers.size(), part->GetAllInChildren<Renderer>(Search::IncludeInactive).size()) << name;
        ASSERT_FALSE(group->LocalBounds.IsEmpty()) << name;

        // Looked at from above the airport and then from 40 km away, level.
        const Vec3 middle = part->TransformPoint(group->LocalBounds.Center());
        struct Case {
            Vec3 Eye;
            bool Shown;
        };
        // From 1,500 m above and 300 m to the side the part must be shown; from 40 km away it must
        // be culled.
        for (const Case& c : {Case{middle + Vec3(0, 1500, -300), true}, Case{middle + Vec3(0, 500, -40000), false}}) {
            eye.Object().SetPosition(c.Eye);
            eye.Object().SetRotation(LookRotation(middle - c.Eye));
            // Called before the Viewpoint is made, so that the view is taken from the new place
            // and not from one between it and the last.
            eye.Object().ResetInterpolation();
            const Viewpoint view(eye);
            // The group's first renderer stands for all of them, and is in the culled set exactly
            // when the part should not show.
            EXPECT_EQ(LODGroup::Culled(eye, view).contains(group->Renderers.front().Get()), !c.Shown) << name;
        }
    }
}

class DrawnAirport : public GameTest {
protected:
    // Runs with an offscreen display, though the test compares materials and captures no picture.
    DrawnAirport() : GameTest({.Output = RuntimeOptions::Display::Offscreen, .Width = 320, .Height = 180}) {}
};

// The paving is drawn nearer the eye than it lies, so that it covers the levelled field: the stands' lines, a few
// centimetres above it, show only if they keep their own material, drawn over it, when the terminals are shaded.
TEST_F(DrawnAirport, TheStandsLinesAreDrawnOverTheApron) {
    std::optional<WorldFlight> flight;
    SceneObject& airport = BuildHome(game, flight, "Full");
    const Material& apron = *airport.FindChild("Apron")->Get<MeshRenderer>()->Surface;
    // Counted so that an airport without any stand paint fails, where the loop alone would pass
    // with nothing checked.
    int stands = 0;
    for (const MeshRenderer* part : airport.FindChild("Buildings")->GetAllInChildren<MeshRenderer>())
        if (part->Object().Name == "StandPaint") {
            ++stands;
            ASSERT_TRUE(part->Surface);
            EXPECT_GT(part->Surface->DepthOffset, apron.DepthOffset);
        }
    EXPECT_GT(stands, 0);
}

} // namespace
} // namespace torvane

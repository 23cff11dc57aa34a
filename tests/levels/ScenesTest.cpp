/*
 * Opens missions by their entry number and checks the scene that comes with them: named places,
 * ground under the approaches, and where the carrier, the wingman and a parachute are. Open has to
 * come first, since Place and GroundAt search whatever scene is loaded at that moment. Most checks
 * read the scene right after opening; those that depend on motion let the flight run first.
 */
#include "aircraft/Aircraft.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "game/scene/Layers.h"
#include "levels/missions/Level_Mission.h"
#include "sortie/Sortie.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace torvane {
namespace {

/// What the missions of the Islands and the Canyon need of their scenes.
class ScenesTest : public GameTest {
protected:
    void Open(std::string_view entry) { sortie.emplace(game, SortiePlan{.Entry = std::string(entry)}); }

    // Throws on an unknown name, so callers get a reference they can use directly, and
    // EXPECT_NO_THROW can report each missing place by itself.
    static SceneObject& Place(std::string_view name) {
        SceneObject* place = Scene::Find(name);
        if (!place) throw std::runtime_error(fmt::format("no \"{}\"", name));
        return *place;
    }

    static float GroundAt(Vec3 place) {
        // The ray starts at a height of 3000 and reaches down to -1000. The height passed in plays
        // no part, other layers are ignored, and a miss counts as height 0.
        const auto hit = Physics::Raycast({{place.x, 3000, place.z}, -AxisY}, 4000, MaskOf(Layers::Ground));
        return hit ? hit->Point.y : 0;
    }

    /// Each end of the airbase's runway is approached over ground that stays under a 3 degree slope.
    static void ExpectClearApproaches(std::string_view airbase) {
        SceneObject& base = Place(airbase);
        EXPECT_TRUE(base.FindDescendant("over_stradahangar", Search::IncludeInactive))
            << airbase << " has no hangar road";
        for (std::string_view end : {"runwaystart1", "runwaystart2"}) {
            const SceneObject* threshold = base.FindDescendant(end, Search::IncludeInactive);
            // The ASSERT leaves the function here, so a missing threshold is not dereferenced
            // below.
            ASSERT_TRUE(threshold) << airbase << " has no " << end;
            for (float out = 300; out <= 6500; out += 100) {
                // The threshold's forward axis points along the runway, so the approach lies
                // behind it. The loop samples 63 points, from 300 m to 6500 m out.
                const Vec3 under = threshold->Position() - threshold->Forward() * out;
                // The slope starts at the threshold's own height: at 300 m out the ground must
                // stay below about 16 m above it, at 6500 m below about 341 m.
                const float path = threshold->Position().y + out * std::tan(3 * DegToRad);
                EXPECT_LT(GroundAt(under), path) << airbase << " " << end << ", " << out << " m out";
            }
        }
    }

    std::optional<Sortie> sortie;
};

TEST_F(ScenesTest, AParachuteComesDownAndIsClearedAwayLater) {
    Open("0101");
    sortie->FlyUntil([] { return Level::ActiveLevel->Started; });
    // A Handle turns false once its object is destroyed, which the last check relies on; a plain
    // pointer would dangle there.
    const Handle<SceneObject> parachute = &Scene::Instantiate("Elements/Parachute", {0, 2000, 0}, {});
    game.Advance(60);
    ASSERT_TRUE(parachute);
    // A fall of 5 m/s for 60 seconds takes it from 2000 to about 1700. The tolerance of 60 leaves
    // room for the opening phase.
    EXPECT_NEAR(parachute->Position().y, 2000 - 60 * 5, 60);
    // 121 seconds in all, so the parachute has to disappear between the first minute and this
    // moment.
    game.Advance(61);
    EXPECT_FALSE(parachute);
}

TEST_F(ScenesTest, TheIslandsHoldTheirTargetsAndClearApproaches) {
    Open("0125");
    for (std::string_view name : {"ARP1", "OIL", "PRT", "Carrier"}) EXPECT_NO_THROW(Place(name)) << name;
    ExpectClearApproaches("ARP1");
}

TEST_F(ScenesTest, TheCanyonHoldsItsTargetsAndClearApproaches) {
    Open("0225");
    for (std::string_view name : {"ARP1", "ARP2", "PLT", "WP1", "CHP", "BRD2", "JP1", "Volcano", "Carrier"})
        EXPECT_NO_THROW(Place(name)) << name;
    ExpectClearApproaches("ARP1");
    ExpectClearApproaches("ARP2");

    // The northern runway runs south through the wingman's start.
    SceneObject& base = Place("ARP1");
    const Vec3 north = base.FindDescendant("runwaystart1", Search::IncludeInactive)->Position();
    const Vec3 south = base.FindDescendant("runwaystart2", Search::IncludeInactive)->Position();
    const Vec3 start(-3890.643f, 94, 18914);
    // Both ends share the start's x, so the runway runs along z. The start must also lie between
    // the ends and on the ground.
    EXPECT_NEAR(north.x, start.x, 1);
    EXPECT_NEAR(south.x, start.x, 1);
    EXPECT_GT(std::max(north.z, south.z), start.z);
    EXPECT_LT(std::min(north.z, south.z), start.z);
    EXPECT_NEAR(GroundAt(start), start.y, 1);
}

// The lesson asks to follow the radar's pointer to the airbase, and only then to line up: the pointer's course must
// already run along the runway, or the player meets it at an angle too close in to turn onto it.
TEST_F(ScenesTest, TheFirstLessonsCarrierStartsWellAwayFromTheAirbaseOnItsRunwaysLine) {
    Open("0001");
    const Level& level = *Level::ActiveLevel;
    SceneObject& base = Place("ARP1");
    const Vec2 course = Horizontal(base.Position()) - Horizontal(level.ActiveCarrier->Position());
    EXPECT_GT(Length(course), 12000);

    const Vec2 runway = Horizontal(base.FindDescendant("runwaystart1", Search::IncludeInactive)->Position()) -
                        Horizontal(base.FindDescendant("runwaystart2", Search::IncludeInactive)->Position());
    // The absolute value makes the order of the runway's ends irrelevant: a course 178 degrees
    // from the runway's direction counts as 2 degrees off its line.
    const float offLine = std::acos(std::abs(Dot(Normalized(course), Normalized(runway)))) * RadToDeg;
    EXPECT_LT(offLine, 3) << "degrees between the pointer's course and the runway";
}

TEST_F(ScenesTest, TheDeckHoldsTheWingmanAtHisCatapult) {
    Open("0201");
    sortie->FlyUntil([] { return Level::ActiveLevel->LevelTime > 4; });
    const auto& level = dynamic_cast<const Level_Mission&>(*Level::ActiveLevel);
    const SceneObject& ship = *level.ActiveAircraft->goCarrierShip;
    // Measured in the ship's own space, so the place on deck doesn't depend on where the carrier
    // is or which way it heads.
    const Vec3 onDeck = ship.InverseTransformPoint(level.F182->Position());
    EXPECT_NEAR(onDeck.x, 15.61f, 0.3f);
    EXPECT_NEAR(onDeck.y, 22.47f, 0.3f);
    EXPECT_NEAR(onDeck.z, 70, 0.3f);
}

} // namespace
} // namespace torvane

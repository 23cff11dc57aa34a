#include "content/scenery/CarrierPlan.h"
#include "content/scenery/Props.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace torvane {

namespace {

struct Ship {
    std::string_view Name;
    /// Half the span, in metres, of the widest type that flies from it: the C-2 on the large carrier, the F-35 on
    /// the small one.
    float HalfSpan;
};

void PrintTo(const Ship& ship, std::ostream* out) {
    *out << ship.Name;
}

constexpr Ship Ships[] = {{"Carrier", 12.3f}, {"CarrierCavour", 5.35f}};

/// Above the tallest fin of the fleet, in metres over the deck: higher up, the island may reach out over the deck.
constexpr float Headroom = 7;
/// Half the length of a waiting aircraft, which stands that far behind its catapult's spot.
constexpr float Tail = 10;

/// A box in a frame on the deck: x across, z along.
struct Lane {
    Mat4 Frame;
    Vec2 Across, Along;
};

/// Whether any triangle's bounds in the lane's frame reach into the lane below the headroom.
bool Strikes(const Mesh& solid, const Lane& lane, float deck) {
    const Mat4 into = glm::inverse(lane.Frame);
    for (std::size_t i = 0; i < solid.Indices.size(); i += 3) {
        Bounds bounds;
        for (std::size_t corner = 0; corner < 3; ++corner)
            bounds.Include(Vec3(into * Vec4(solid.Positions[solid.Indices[i + corner]], 1)));
        const bool low = bounds.Min.y < deck + Headroom && bounds.Max.y > deck + 0.05f;
        const bool across = bounds.Min.x < lane.Across.y && bounds.Max.x > lane.Across.x;
        const bool along = bounds.Min.z < lane.Along.y && bounds.Max.z > lane.Along.x;
        if (low && across && along) return true;
    }
    return false;
}

/// The island alone, as it stands on the deck in the ship's space.
std::shared_ptr<const Mesh> IslandOf(const Data& ship, const CarrierPlan& plan) {
    for (const Data& fitting : ship["Fittings"].Items()) {
        if (!fitting["use"].As<std::string>().ends_with("Island")) continue;
        Props island;
        island.Add(fitting["use"].As<std::string>(), PoseMatrix(plan.OnDeck({}) + fitting["at"].As<Vec3>()));
        const auto* collider = island.Build(Scene::Create("Island"), "Island").Get<Collider>();
        return std::get<MeshShape>(collider->Shape()).Geometry;
    }
    return nullptr;
}

class CarrierIslandTest : public EngineTest, public testing::WithParamInterface<Ship> {};
class CarrierLaneTest : public EngineTest {};

TEST_P(CarrierIslandTest, StandsClearOfTheLandingAreaAndTheCatapults) {
    const Data ship = Data::Load("scenery/carriers.yaml")[GetParam().Name];
    const CarrierPlan plan(ship);
    const auto island = IslandOf(ship, plan);
    ASSERT_TRUE(island);
    const float span = GetParam().HalfSpan;

    // Nothing may stand inside the foul lines, four metres outside the landing area's edges.
    const float foul = plan.LandingWidth / 2 + 4;
    const Lane landing{
        PoseMatrix(plan.OnLandingLine(0), AngleAxis(plan.LandingAngle, AxisY)), {-foul, foul}, {0, plan.LandingLength}};
    EXPECT_FALSE(Strikes(*island, landing, plan.DeckHeight)) << "the landing area";
    for (const CarrierPlan::Catapult& catapult : plan.Catapults) {
        const Lane track{PoseMatrix(catapult.Spot, AngleAxis(catapult.Angle, AxisY)),
                         {-span - 1, span + 1},
                         {-Tail, catapult.Track}};
        EXPECT_FALSE(Strikes(*island, track, plan.DeckHeight)) << "the catapult at " << catapult.Spot.z;
    }
}

TEST_F(CarrierLaneTest, CatchesABlockThatReachesIntoItAlongItsAngle) {
    const Quat angled = AngleAxis(-9, AxisY);
    const Lane lane{PoseMatrix({}, angled), {-2, 2}, {0, 100}};
    const auto strikes = [&](Vec3 at, float deck) {
        Props block;
        block.Add(Data::Parse(fmt::format("[{{block: [4, 3, 4], at: [{}, {}, {}]}}]", at.x, at.y, at.z), "block"));
        const auto* collider = block.Build(Scene::Create("Block"), "Block").Get<Collider>();
        return Strikes(*std::get<MeshShape>(collider->Shape()).Geometry, lane, deck);
    };
    const Vec3 onLane = angled * Vec3(1, 20, 50), beside = angled * Vec3(4.5f, 20, 50);
    EXPECT_TRUE(strikes(onLane, 20));
    EXPECT_FALSE(strikes(beside, 20)) << "a block beside the lane";
    EXPECT_FALSE(strikes(onLane, 12)) << "a block wholly above the headroom";
}

INSTANTIATE_TEST_SUITE_P(Ships, CarrierIslandTest, testing::ValuesIn(Ships),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace

} // namespace torvane

/*
 * Builds the model of each aircraft type in the catalogue and measures it: overall size, stance on
 * its wheels, stowed gear and the direction in which its moving parts turn. The tests run once per
 * type name, which selects a row of real sizes, the geometry and a freshly built model.
 * Measurements are taken from the vertices in world space, so they include whatever pose a part or
 * an animation has been given before.
 */
#include "content/aircraft/model/AircraftModel.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Animation.h"
#include "support/Catalogue.h"
#include "support/EngineTest.h"

namespace torvane {

namespace {

struct Type {
    std::string_view Id;
    float Length, Span;
    bool Hooked;
};

/// The real sizes, in metres, of every type of the catalogue.
constexpr Type Sizes[] = {
    {"F18", 18.31f, 13.62f, true}, {"A6", 16.6f, 16.2f, true},       {"F14", 19.1f, 19.55f, true},
    {"F4E", 19.2f, 11.7f, true},   {"HAR", 14.12f, 9.25f, false},    {"F35", 15.67f, 10.7f, false},
    {"M29", 17.37f, 11.4f, true},  {"F16", 15.06f, 9.96f, false},    {"C2A", 17.3f, 24.6f, true},
    {"A7", 14.06f, 11.8f, true},   {"F22", 18.9f, 13.56f, false},    {"SU47", 22.6f, 15.5f, true},
    {"C130", 29.8f, 40.4f, false}, {"EF", 15.96f, 10.95f, false},    {"RAFALE", 15.27f, 10.8f, true},
    {"A10", 16.3f, 17.5f, false},  {"TORNADO", 16.7f, 13.9f, false}, {"F104", 16.66f, 6.36f, false},
};

/// Null for a type that this table lacks.
const Type* SizesOf(std::string_view id) {
    // Searches by the Id member.
    const auto* found = std::ranges::find(Sizes, id, &Type::Id);
    return found == std::end(Sizes) ? nullptr : found;
}

/// Of everything drawn at and below an object, in the world.
Bounds ExtentOf(SceneObject& part) {
    Bounds extent;
    for (MeshRenderer* renderer : part.GetAllInChildren<MeshRenderer>()) {
        // See-through surfaces are left out, so they cannot widen the measured size.
        if (renderer->Surface->Blending != Blend::Opaque) continue;
        // Each vertex is transformed, not the corners of a box, so the extent stays tight around a
        // turned part.
        for (Vec3 point : renderer->Geometry->Positions) extent.Include(renderer->Object().TransformPoint(point));
    }
    return extent;
}

/// How far the middle of a part moves when it is turned.
Vec3 Travel(SceneObject& part, Vec3 degrees) {
    // The middle is kept in the part's own coordinates, so that the same point can be found again
    // after the turn.
    const Vec3 middle = part.InverseTransformPoint(ExtentOf(part).Center()), before = part.TransformPoint(middle);
    // The angles replace the old ones and are not put back: the part stays turned for the rest of
    // the test.
    part.SetLocalEulerAngles(degrees);
    return part.TransformPoint(middle) - before;
}

class AircraftModelTest : public EngineTest, public testing::WithParamInterface<std::string> {
protected:
    // A fatal failure in SetUp skips the test body, so the tests may use the pointer without a
    // check.
    void SetUp() override { ASSERT_TRUE(type) << GetParam() << " has no real sizes in this test"; }

    const Type* type = SizesOf(GetParam());
    const AircraftGeometry& geometry = AircraftGeometry::Of(GetParam());
    const AircraftModel model = AircraftModel::Build(Scene::Create("Aircraft"), GetParam());
};

TEST_P(AircraftModelTest, IsTrueInSize) {
    const Vec3 size = ExtentOf(*model.Root).Size();
    EXPECT_NEAR(size.z, type->Length, 0.1f);
    EXPECT_NEAR(size.x, type->Span, 0.1f);
    // Three indices make one triangle. The count is that of the parked mesh, not of the model
    // built here.
    EXPECT_THAT(ParkedAircraftMesh(GetParam()).Indices.size() / 3,
                testing::AllOf(testing::Ge(2000u), testing::Le(8000u)));
}

TEST_P(AircraftModelTest, StandsOnItsWheelsAndStowsThem) {
    const float ground = geometry.NoseWheel.Contact.y;
    EXPECT_GE(ground, GetParam() == "C130" ? -2.001f : -2.5f);
    // The nose wheel stands ahead of the origin and the main wheels behind it.
    EXPECT_GT(geometry.NoseWheel.Contact.z, 0);
    EXPECT_LT(geometry.LeftWheel.Contact.z, 0);
    EXPECT_NEAR(ExtentOf(*model.Root).Min.y, ground, 0.03f);

    // With the struts fully compressed and the nose raised about the main wheels.
    const Vec3 axle = geometry.LeftWheel.Contact * Vec3(0, 1, 1) + AxisY * 0.4f;
    // With the nose up by 6 degrees the rear sinks, so the low rear corner of each box is the one
    // to check.
    for (const Bounds& box : geometry.CrashBoxes) EXPECT_GT((FromEuler({-6, 0, 0}) * (box.Min - axle)).y, 0);

    model.Root->Get<Animation>()->Sample("gear", 1);
    for (const AircraftModel::Wheel& wheel : {model.NoseWheel, model.LeftWheel, model.RightWheel})
        EXPECT_GT(ExtentOf(*wheel.Tyre).Min.y, ground + 0.5f);
}

TEST_P(AircraftModelTest, PartsTurnTheWayTheirNamesSay) {
    for (SceneObject* aileron : {model.AileronLeft, model.AileronRight}) EXPECT_LT(Travel(*aileron, {30, 0, 0}).y, 0);
    for (SceneObject* flap : model.Flaps) EXPECT_LT(Travel(*flap, {40, 0, 0}).y, 0);
    for (SceneObject* slat : model.Slats) EXPECT_LT(Travel(*slat, {-13, 0, 0}).y, 0);
    for (SceneObject* rudder : model.Rudders) EXPECT_GT(Travel(*rudder, {0, -15, 0}).x, 0);
    EXPECT_FALSE(model.Flaps.empty() || model.Rudders.empty() || model.AirBrakes.empty());

    // Types with fixed wings have no such parts. The two sides turn in opposite senses, and both
    // must move back by more than a metre.
    if (model.WingLeft) {
        EXPECT_LT(Travel(*model.WingLeft, {0, -40, 0}).z, -1);
        EXPECT_LT(Travel(*model.WingRight, {0, 40, 0}).z, -1);
    }
    // Types without a hook are checked too. Stopping here on a mismatch keeps the lines below from
    // reading a hook tip that the geometry lacks.
    ASSERT_EQ(model.Hook != nullptr, type->Hooked);
    if (model.Hook) {
        model.Hook->SetLocalEulerAngles({AircraftGeometry::HookAngle, 0, 0});
        EXPECT_THAT(model.HookTip->Position(), IsNear(*geometry.HookTip, 0.01f));
    }
    model.Root->Get<Animation>()->Sample("refuel", 1);
    EXPECT_THAT(model.ProbeTip->Position(), IsNear(geometry.ProbeTip, 0.01f));
}

// The type's name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Fleet, AircraftModelTest, testing::ValuesIn(CatalogueTypes()),
                         [](const auto& info) { return info.param; });

} // namespace

} // namespace torvane

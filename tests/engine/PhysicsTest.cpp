/*
 * Runs small scenes through the physics in fixed steps and checks where bodies end up and which
 * contacts are reported. The fixture's helpers create volumes, give them a body and a velocity,
 * and build the deck and the three-wheeled craft that the landing and steering tests use. Tests
 * then move time with runtime.Tick for a single step or runtime.Advance for a span, during which
 * Script imposes motion and Witness collects events. Tests that loop destroy their objects and
 * tick once more before the next round, so that one round does not disturb the next.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/WheelCollider.h"
#include "support/EngineTest.h"

namespace torvane {
namespace {

using testing::ElementsAre;

// Lets a test describe motion as a lambda, which is called with the object in every physics step.
struct Script : Behaviour {
    explicit Script(std::function<void(SceneObject&, float)> step) : Step(std::move(step)) {}
    std::function<void(SceneObject&, float)> Step;
    void OnStep(float dt) override { Step(Object(), dt); }
};

/// Notes each change in what it touches.
struct Witness : Behaviour {
    std::vector<std::string> Events;
    void OnTriggerEnter(Collider& other) override { Events.push_back("enter " + other.Name()); }
    void OnTriggerExit(Collider& other) override { Events.push_back("exit " + other.Name()); }
};

class PhysicsTest : public EngineTest {
protected:
    static SceneObject& AddVolume(const char* name, ColliderShape shape, Vec3 position, bool trigger = false) {
        return Scene::Create(name, [&](SceneObject& object) {
            object.SetPosition(position);
            object.Add<Collider>(shape).IsTrigger = trigger;
        });
    }

    // Gravity is off unless asked for, so that a velocity changes only through what the test is
    // about.
    static RigidBody& Launch(SceneObject& object, Vec3 velocity, bool gravity = false) {
        auto& body = object.Add<RigidBody>();
        body.Velocity = velocity;
        body.UseGravity = gravity;
        return body;
    }

    /// A long deck, 20 m up, that sails north and pitches.
    static SceneObject& AddDeck() {
        SceneObject& ship = Scene::Create("Ship");
        // This far from the origin neighbouring floats are about 0.001 apart, so contact work done
        // in world coordinates has little precision to spare.
        ship.SetPosition({9000, 0, -7000});
        Launch(ship, {0, 0, 15}).IsUnstoppable = true;
        SceneObject& hull = ship.AddChild("Hull");
        // The box is 2 thick and centred at 19, which puts the deck's surface at 20.
        hull.Add<Collider>(BoxShape{{80, 2, 900}}, Vec3(0, 19, 0));
        // Tilts the hull through its own transform while the ship's body carries it forward, so
        // points on the deck move in ways the body's velocity does not tell. The swing is 0.3
        // degrees in pitch and 1 in roll.
        hull.Add<Script>([](SceneObject& self, float) {
            self.SetLocalEulerAngles({0.3f * std::sin(Time::Now() / 2), 0, std::sin(Time::Now() / 3)});
        });
        return hull;
    }

    static RigidBody& AddTricycle(Vec3 position, Vec3 velocity) {
        SceneObject& craft = Scene::Create("Craft");
        craft.SetPosition(position);
        RigidBody& body = Launch(craft, velocity, true);
        body.Mass = 15000;
        body.InertiaBox = {10, 3, 16};
        // The front wheel is added first, and the steering test counts on this when it takes one
        // wheel through GetInChildren. The brakes start on, so a test that wants to roll must
        // release them.
        for (const Vec3 place : {Vec3(0, -1, 5), Vec3(-1.6f, -1, -1), Vec3(1.6f, -1, -1)})
            craft.AddChild("Wheel", place).Add<WheelCollider>().BrakeTorque = 20000;
        return body;
    }
};

TEST_F(PhysicsTest, DragScalesTheVelocityAndSpinIsCapped) {
    RigidBody& body = Launch(Scene::Create("Body"), {100, 0, 0});
    body.Mass = 500;
    body.Drag = 2;
    body.Accelerate({0, 50, 0});
    body.AddAngularVelocity({0, 30, 0});
    runtime.Tick(Time::Step);
    // With steps of 0.02 s, drag 2 scales the velocity by 1 - 2 * 0.02 = 0.96. The acceleration
    // adds 50 * 0.02 = 1 before that, hence 0.96 upward, and the mass of 500 plays no part.
    EXPECT_THAT(body.Velocity, IsNear(Vec3(96, 0.96f, 0), 1e-4f));
    // The 30 asked for is cut to the cap of 7 radians a second, and the turn made in this same
    // step already uses the capped rate.
    EXPECT_FLOAT_EQ(body.AngularVelocity.y, 7);
    EXPECT_NEAR(body.Object().EulerAngles().y, 7 * Time::Step * RadToDeg, 0.01);
}

TEST_F(PhysicsTest, ALandingOnAMovingDeckBrakesAndStaysPut) {
    for (const bool ridesTheShip : {false, true}) {
        SceneObject& deck = AddDeck();
        // Starts 2.5 above the surface and 100 m in from the deck's rear end, which lies at -450.
        RigidBody& craft = AddTricycle(deck.TransformPoint({0, 22.5f, -350}), {0, -3, 70});
        if (ridesTheShip) {
            craft.Object().SetParent(&deck);
            // Splits the same 70 m/s in two: 55 stay in the body's velocity, and the script adds
            // the ship's 15 by moving the object directly.
            craft.Velocity.z -= 15;
            craft.Object().Add<Script>([](SceneObject& self, float dt) { self.Move({0, 0, 15 * dt}); });
        }
        runtime.Advance(15);
        // Measured in the deck's own space, since in the world a parked craft keeps moving with
        // the ship.
        const Vec3 parked = deck.InverseTransformPoint(craft.Object().Position());
        runtime.Advance(60);
        EXPECT_NEAR(parked.y, 21.55, 0.15) << ridesTheShip;
        EXPECT_THAT(deck.InverseTransformPoint(craft.Object().Position()), IsNear(parked, 0.05f)) << ridesTheShip;
        craft.Object().Destroy();
        // The deck is the hull, a child, so the whole ship is removed through its root.
        deck.Root().Destroy();
        runtime.Tick(0);
    }
}

TEST_F(PhysicsTest, ASteeredWheelTurnsWithoutCapsizing) {
    AddVolume("Ground", BoxShape{{5000, 2, 5000}}, {0, -1, 0});
    RigidBody& craft = AddTricycle({0, 1.6f, 0}, {0, 0, 40});
    for (WheelCollider* wheel : craft.Object().GetAllInChildren<WheelCollider>()) wheel->BrakeTorque = 0;
    craft.Object().GetInChildren<WheelCollider>()->SteerAngle = 5;
    runtime.Advance(3);
    // Read as a signed angle, so a turn to the wrong side comes out negative instead of as a large
    // positive heading.
    EXPECT_GT(SignedAngle(craft.Object().EulerAngles().y), 20);
    // Within about 8 degrees of upright.
    EXPECT_GT(craft.Object().Up().y, 0.99);
}

TEST_F(PhysicsTest, AThinTriggerIsNeverMissedAtSpeed) {
    AddVolume("Wire", BoxShape{{30, 0.1f, 0.1f}}, {}, true);
    SceneObject& gate = AddVolume("Gate", BoxShape{{30, 30, 0.1f}}, {0, 0, 20}, true);
    const Witness& atGate = gate.Add<Witness>();
    for (std::size_t pass = 1; pass <= 100; ++pass) {
        // The hook covers 6 m in a step and the wire is 0.1 thick, so looking only at the
        // positions after each step would nearly always miss it. The random start shifts where the
        // steps fall in relation to the wire.
        SceneObject& hook = AddVolume("Hook", SphereShape{0.05f}, {0, 0, Random::Range(-16.0f, -10.0f)}, true);
        Launch(hook, {0, 0, 300});
        const Witness& atHook = hook.Add<Witness>();
        // Travels 60 m, enough to clear the gate at 20 from any of the starting points.
        runtime.Advance(0.2f);
        ASSERT_THAT(atHook.Events, ElementsAre("enter Wire", "exit Wire", "enter Gate", "exit Gate"));
        ASSERT_EQ(atGate.Events.size(), 2 * pass);
        hook.Destroy();
        runtime.Tick(0);
    }
}

TEST_F(PhysicsTest, TriggersHearKinematicBodiesButNotTheirOwnOrTeleports) {
    AddVolume("Zone", BoxShape{Vec3(10)}, {}, true);
    SceneObject& mover = AddVolume("Mover", SphereShape{1}, {0, 0, -500}, true);
    mover.Add<RigidBody>().IsKinematic = true;
    // Overlaps the trigger on its own parent, which must not count as a contact, not even when its
    // centre is shifted below.
    mover.AddChild("Own").Add<Collider>(BoxShape{});
    const Witness& witness = mover.Add<Witness>();
    mover.Child(0).Get<Collider>()->SetCenter({0, 0, 0.2f});

    // The second position lies 1000 m on, across the zone, in a single step. That counts as a
    // teleport, so nothing between the two places is reported.
    for (const float z : {-500, 500}) {
        mover.SetPosition({0, 0, z});
        runtime.Tick(Time::Step);
    }
    EXPECT_THAT(witness.Events, ElementsAre());
    mover.SetPosition({});
    runtime.Advance(0.1f);
    // The body's object hears for both of its colliders.
    EXPECT_THAT(witness.Events, ElementsAre("enter Zone", "enter Zone"));
}

TEST_F(PhysicsTest, AWaypointThatMeetsTriggersOnlyHearsNoHullPassingThrough) {
    for (const bool triggersOnly : {false, true}) {
        SceneObject& waypoint = AddVolume("Waypoint", SphereShape{400}, {}, true);
        waypoint.Get<Collider>()->MeetsTriggersOnly = triggersOnly;
        const Witness& witness = waypoint.Add<Witness>();
        for (const auto [name, trigger] : {std::pair{"Hull", false}, {"Marker", true}}) {
            SceneObject& ship = AddVolume(name, BoxShape{{30, 20, 300}}, {0, 0, -1000}, trigger);
            ship.Add<RigidBody>().IsKinematic = true;
            // Ten metres a step is ordinary travel and is noticed. The loop stops at z = -10,
            // still inside the sphere, and the ship is destroyed there, for which the witness
            // hears no exit.
            for (float z = -1000; z < 0; z += 10) {
                ship.SetPosition({0, 0, z});
                runtime.Tick(Time::Step);
            }
            ship.Destroy();
        }
        if (triggersOnly) EXPECT_THAT(witness.Events, ElementsAre("enter Marker"));
        else EXPECT_THAT(witness.Events, ElementsAre("enter Hull", "enter Marker"));
        waypoint.Destroy();
        runtime.Tick(Time::Step);
    }
}

TEST_F(PhysicsTest, RaysFindTerrainWhereItIsDrawnAndHonourTheMask) {
    const auto field = std::make_shared<HeightField>(17, Vec3(1600, 500, 1600));
    SceneObject& land = AddVolume("Land", TerrainShape{field}, {-300, -40, 200});
    land.Layer = 15;
    AddVolume("Roof", BoxShape{{9000, 1, 9000}}, {0, 900, 0});
    // The heights are filled in and the land is moved after the collider was made, so the rays
    // must use the current field and position, not a copy from the start.
    for (int i = 0; i < 17 * 17; ++i) field->At(i % 17, i / 17) = Random::Value();
    land.Move({50, 0, 0});

    for (int i = 0; i < 50; ++i) {
        const Vec2 place{Random::Range(0.0f, 1600.0f), Random::Range(0.0f, 1600.0f)};
        const Ray down{land.Position() + Vec3(place.x, 5000, place.y), -AxisY};
        // The mask leaves out the roof at 900, and the land's own y of -40 is added to the field's
        // height.
        EXPECT_NEAR(Physics::Raycast(down, 20000, MaskOf(15)).value().Point.y, field->HeightAt(place) - 40, 0.01);
        EXPECT_EQ(Physics::Raycast(down, 20000).value().Surface->Name(), "Roof");
        // Begins at 4960 and ends at 4860, far above the roof.
        EXPECT_FALSE(Physics::Raycast(down, 100));
    }
}

TEST_F(PhysicsTest, AWreckComesToRestOnTheGroundHoweverFastItFell) {
    AddVolume("Ground", MeshShape{std::make_shared<Mesh>(Shapes::Plane(Vec2(5000)))}, {});
    // Falls at least 6 m in a step towards a surface with no thickness, so it could pass from
    // above to below between two steps.
    RigidBody& wreck = Launch(AddVolume("Wreck", BoxShape{Vec3(2)}, {10, 100, 30}), {20, -300, 0}, true);
    runtime.Advance(15);
    // Half the height of the 2 m box.
    EXPECT_NEAR(wreck.Object().Position().y, 1, 0.1);
    EXPECT_LT(Length(wreck.Velocity), 0.1);
}

TEST_F(PhysicsTest, ASpringJointIsSlackUpToItsLength) {
    auto& post = Scene::Create("Post").Add<RigidBody>();
    // A kinematic post is not pulled along by the rope, so the whole effect shows on the runner.
    post.IsKinematic = true;
    RigidBody& runner = Launch(Scene::Create("Runner"), {0, 0, 10});
    auto& rope = runner.Object().Add<SpringJoint>(post, Vec3());
    rope.MaxDistance = 20;
    // 19 m out, still short of the 20 where the rope tightens, so the speed must be untouched. The
    // next second takes the runner past it, and the pull turns it round.
    runtime.Advance(1.9f);
    EXPECT_FLOAT_EQ(runner.Velocity.z, 10);
    runtime.Advance(1);
    EXPECT_LT(runner.Velocity.z, 0);
}

} // namespace
} // namespace torvane

/*
 * Checks shadows, smoke, sound, spray, dust and wreckage without flying anything. The fixture's
 * level and aircraft are Inert, so a test writes the aircraft's altitude, speed or state itself,
 * advances the game and looks at what is enabled or playing. Several effects depend on what came
 * before, so the rows of their tables form one sequence and cannot be reordered.
 */
#include "aircraft/effects/AircraftBoatTrail.h"
#include "aircraft/effects/CharacterShadow.h"
#include "aircraft/effects/PlayerAircraft.h"
#include "aircraft/effects/Rubble.h"
#include "aircraft/effects/ShadowFollow.h"
#include "content/aircraft/AircraftEffects.h"
#include "content/aircraft/model/AircraftModel.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Lighting.h"
#include "game/Master.h"
#include "game/quality/QualitySet.h"
#include "game/scene/Layers.h"
#include "support/GameTest.h"

namespace torvane {

namespace {

/// Has the state of a `T` and none of its conduct, so that a test can set the state at will.
template <class T>
class Inert : public T {
public:
    void OnCreate() override {}
    void OnStart() override {}
    void OnStep(float /*dt*/) override {}
    void OnFrame(float /*dt*/) override {}
};

class EffectsTest : public GameTest {
protected:
    EffectsTest() {
        // The level has to exist first, because the aircraft's builder below stores the aircraft
        // in ActiveLevel.
        Level::ActiveLevel = &Scene::Create("Level").Add<Inert<Level>>();
        Scene::Create("Aircraft", [&](SceneObject& root) {
            root.Layer = Layers::Aircraft;
            root.SetPosition({0, 10, 0});
            // Kinematic, so gravity does not pull the aircraft from where a test has put it while
            // the game advances.
            root.Add<RigidBody>().IsKinematic = true;
            Level::ActiveLevel->ActiveAircraft = aircraft = &root.Add<Inert<Aircraft>>();
            AircraftEffects::AddFlightEffects(root, "HAR", true);
            AircraftEffects::AddWheelSmoke(root.AddChild("Wheel"), 1);
        });
        Master::GameState = eGameState::PLAYING;
    }

    // The aircraft must have a descendant of that name that carries a T, as the result is
    // dereferenced at once.
    template <class T>
    T& Part(std::string_view name) {
        return *aircraft->Object().FindDescendant(name)->Get<T>();
    }

    Handle<Aircraft> aircraft;
};

TEST_F(EffectsTest, DetailedShadowChangesItsMapWithHysteresis) {
    using enum CharacterShadow::ShadowState;
    QualitySet::BlobShadowLevel = 1;
    SceneObject& root = Scene::Instantiate("Aircrafts/HAR/Shadow");
    const CharacterShadow& shadow = *root.GetInChildren<CharacterShadow>();
    // The state depends on the way there: once High at 49 it is still High at 54, and once Low at
    // 56 it is still Low at 51. An altitude wavering around 50 therefore does not flip the map to
    // and fro.
    for (const auto& [altitude, state] :
         {std::pair{52, Low}, {49, High}, {54, High}, {56, Low}, {51, Low}, {300, Disable}}) {
        aircraft->Altitude = altitude;
        game.Advance(0.1f);
        EXPECT_EQ(shadow.State(), state) << altitude;
        EXPECT_EQ(shadow.Object().GetInChildren<Projector>()->Enabled(), state != Disable);
    }
    EXPECT_FALSE(root.Get<Projector>()->Enabled());
}

TEST_F(EffectsTest, DetailedShadowFadesAndDropsStraightUnderALowSun) {
    QualitySet::BlobShadowLevel = 1;
    SceneObject& shadow = Scene::Instantiate("Aircrafts/HAR/Shadow").Child(0);
    const auto strengthAt = [&](float elevation) {
        Lighting::Current().SunDirection = {CosDeg(elevation), SinDeg(elevation), 0};
        game.Advance(0.1f);
        return shadow.GetInChildren<Projector>()->Strength;
    };
    // The strength under a high sun is the measure for the others, so the test does not depend on
    // its absolute value.
    const float full = strengthAt(60);
    EXPECT_NEAR(strengthAt(15) / full, 0.8f, 1e-3f);
    // At 15 degrees the shadow still falls along the sunlight. At 5 degrees, below, that would
    // throw it far away, so it is expected straight down and at 0.4 of the strength.
    EXPECT_THAT(shadow.Forward(), IsNear(-Lighting::Current().SunDirection, 1e-3f));
    EXPECT_NEAR(strengthAt(5) / full, 0.4f, 1e-3f);
    EXPECT_THAT(shadow.Forward(), IsNear(-AxisY, 1e-3f));
}

TEST_F(EffectsTest, TyresSmokeOnceForEachLanding) {
    using enum eAereoState;
    // Smoke needs a change from INVOLO to ATERRA. Starting out in ATERRA gives none, and neither
    // does coming back to it from ATTERRATOBASE.
    for (const auto& [state, smokes] : {std::pair{ATERRA, false},
                                        {INVOLO, false},
                                        {ATERRA, true},
                                        {ATTERRATOBASE, false},
                                        {ATERRA, false},
                                        {INVOLO, false},
                                        {ATERRA, true}}) {
        aircraft->Stato = state;
        game.Advance(0.4f);
        EXPECT_EQ(Part<ParticleSystem>("TyreSmoke").IsPlaying(), smokes);
        // The look above falls within the burst; this second wait lets the burst end before the
        // next row is checked.
        game.Advance(0.4f);
    }
}

TEST_F(EffectsTest, BoomSoundsOnceAPassage) {
    aircraft->Velocita = 340;
    // The rows begin from steady flight at 340, so the first one shows that merely being fast
    // makes no sound.
    game.Advance(6);
    auto& boom = Part<AudioSource>("SonicBoom");
    // Falling to 325 and rising to 335 stays silent, while rising from 319 or 300 sounds. The boom
    // is thus made ready again somewhere between 319 and 325, and small changes of speed do not
    // repeat it.
    for (const auto& [speed, sounds] : {std::pair{340, false},
                                        {319, false},
                                        {331, true},
                                        {340, false},
                                        {325, false},
                                        {335, false},
                                        {300, false},
                                        {335, true}}) {
        aircraft->Velocita = speed;
        game.Advance(0.1f);
        EXPECT_EQ(boom.IsPlaying(), sounds) << speed;
        // Silenced after each row, so that a sound found playing in the next one was started
        // there.
        boom.Stop();
    }
}

TEST_F(EffectsTest, SeaFoamsAtAnySpeedAndSpraysAboveTen) {
    // The box is 20 m high with its centre at -10, which puts the water's surface at height 0.
    Scene::Create("Ocean").Add<Collider>(BoxShape{{500, 20, 500}}, Vec3(0, -10, 0));
    const auto running = [&](float height, float speed) {
        aircraft->Object().SetPosition({0, height, 0});
        aircraft->Velocita = speed;
        game.Advance(0.2f);
        // Counts the trail's particle systems that play: one for the foam at 8, four with the
        // spray at 12, and none at a height of 10 whatever the speed.
        return std::ranges::count_if(Part<AircraftBoatTrail>("BoatTrail").Object().GetAllInChildren<ParticleSystem>(),
                                     &ParticleSystem::IsPlaying);
    };
    EXPECT_EQ(running(10, 12), 0);
    EXPECT_EQ(running(1, 8), 1);
    EXPECT_EQ(running(1, 12), 4);
    EXPECT_EQ(running(10, 12), 0);
}

TEST_F(EffectsTest, HoverRaisesDustFromTheGround) {
    SceneObject& ground = Scene::Create("Ground");
    ground.Layer = Layers::Ground;
    // The box is 4 m high about the origin, so the ground's surface is at 2 and the dust, expected
    // at 2.3, lies 0.3 m above it.
    ground.Add<Collider>(BoxShape{{500, 4, 500}});
    const auto& dust = Part<ParticleSystem>("HoverDust");
    aircraft->Altitude = 8;
    aircraft->Potenza = 0.7f;
    game.Advance(0.1f);
    // Low height and high power are not enough; the same values raise dust once Vertical is set.
    EXPECT_FALSE(dust.IsPlaying());

    aircraft->Vertical = true;
    game.Advance(0.1f);
    EXPECT_TRUE(dust.IsPlaying());
    EXPECT_NEAR(dust.Object().Position().y, 2.3f, 0.01f);
}

TEST_F(EffectsTest, WreckThrowsDebrisThatBurnsOut) {
    QualitySet::GlobalLevel = 3;
    SceneObject* wreck = nullptr;
    Scene::Create("Crash", [&](SceneObject& root) { wreck = &BuildWreck(root, "HAR"); });
    wreck->SetActive(true);
    game.Advance(1);
    // A range, since the test leaves the exact number of pieces open.
    EXPECT_THAT(std::ssize(Scene::FindAllOfType<DestroyRubble>()), testing::AllOf(testing::Ge(10), testing::Le(19)));
    // Seven seconds after the wreck was activated the pieces must have removed themselves.
    game.Advance(6);
    EXPECT_THAT(Scene::FindAllOfType<DestroyRubble>(), testing::IsEmpty());
}

} // namespace

} // namespace torvane

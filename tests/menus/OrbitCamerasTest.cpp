/*
 * Lets two camera scripts run on the simulated clock and measures the transforms they produce. The
 * spinner is judged by its Euler angle; the tour by its distance, height and view direction
 * relative to the child it circles, so its checks hold at whatever point of the circle it has
 * reached.
 */
#include "cameras/RotateAR4Test.h"
#include "engine/scene/Scene.h"
#include "game/scene/RotateAR3.h"
#include "support/GameTest.h"

namespace torvane {
namespace {

using OrbitCamerasTest = GameTest;

TEST_F(OrbitCamerasTest, ASpinnerTurnsAtItsRateAboutEachAxis) {
    auto& spinner = Scene::Create("Radar").Add<RotateAR3>();
    spinner.Speed = {0, 45, 0};
    game.Advance(2);
    EXPECT_NEAR(spinner.Object().LocalEulerAngles().y, 90, 0.5f);
    // The turn goes on from the 90 degrees reached above: 4 s at -30 make -120, which ends at -30
    // and reads as 330.
    spinner.Speed = {0, -30, 0};
    game.Advance(4);
    EXPECT_NEAR(spinner.Object().LocalEulerAngles().y, 330, 0.5f) << "and backwards, through 0";
}

TEST_F(OrbitCamerasTest, TheTourCirclesEachChildInTurnAndStaysWithTheLast) {
    SceneObject& row = Scene::Create("Buildings");
    SceneObject& first = row.AddChild("Hangar", {0, 0, 0});
    SceneObject& second = row.AddChild("Tower", {600, 10, 0});
    second.SetEulerAngles({0, 90, 0});
    auto& tour = Scene::Create("Camera").Add<RotateAR4Test>();
    tour.buildings = &row;

    const auto expectCircling = [&](const SceneObject& target, const char* what) {
        const Vec3 from = tour.Object().Position() - target.Position();
        EXPECT_NEAR(Length(Vec2(from.x, from.z)), RotateAR4Test::StandOff, 0.1f) << what;
        EXPECT_NEAR(from.y, RotateAR4Test::Rise, 0.1f) << what;
        // A dot product within 0.001 of 1 allows the view to miss the target by about 2.5 degrees.
        EXPECT_NEAR(Dot(tour.Object().Forward(), Normalized(-from)), 1, 1e-3f) << what;
    };
    game.Advance(1.02f);
    EXPECT_EQ(tour.currentIndex, 0) << "with no aircraft the tour begins with the first child";
    EXPECT_EQ(tour.lastTarget.Get(), &first);
    expectCircling(first, "first");
    const Vec3 before = tour.Object().Position();
    game.Advance(0.5f);
    EXPECT_NEAR(AngleBetween(before - first.Position(), tour.Object().Position() - first.Position()), 25, 1);

    game.Advance(1.2f);
    EXPECT_EQ(tour.lastTarget.Get(), &second);
    expectCircling(second, "second");
    // Six more seconds are over twice the 2.72 s run so far, time enough to move on if the tour
    // did not stay.
    game.Advance(6);
    EXPECT_EQ(tour.currentIndex, 1);
    EXPECT_EQ(tour.lastTarget.Get(), &second);
    expectCircling(second, "last");
}

} // namespace
} // namespace torvane

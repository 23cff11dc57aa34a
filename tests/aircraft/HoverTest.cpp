#include "aircraft/Aircraft.h"
#include "engine/physics/RigidBody.h"
#include "levels/Level.h"
#include "sortie/Sortie.h"
#include "sortie/pilot/TestPilot.h"
#include "support/GameTest.h"

namespace torvane {

namespace {

class HoverTest : public GameTest {};

// Drag that outweighs the thrust pushes back along the nozzles: fed by its own speed, it once grew without end.
TEST_F(HoverTest, NozzlesSwungForwardWithTheThrottleClosedNeverDriveItBackwards) {
    Sortie sortie(game, {.Entry = "0125", .Aircraft = "HAR"});
    sortie.Pilot().Lingers = true;
    sortie.FlyUntil([] { return Level::ActiveLevel->LevelTime > 0; });
    const Aircraft& plane = *Level::ActiveLevel->ActiveAircraft;
    Airmanship air;
    const auto across = [&] { return Length(Vec3(plane.Body().Velocity.x, 0, plane.Body().Velocity.z)); };
    const float before = across();
    for (int frame = 0; frame < 20 * 50; ++frame) {
        air.BeginFrame(0.02f);
        air.Hands.Throttle(0);
        air.Hands.Vertical(true);
        air.Hands.Stick(0, 1);
        game.Tick(0.02f);
        ASSERT_TRUE(std::isfinite(Length(plane.Body().Velocity))) << "after " << frame << " frames";
    }
    EXPECT_LT(across(), before);
}

} // namespace

} // namespace torvane

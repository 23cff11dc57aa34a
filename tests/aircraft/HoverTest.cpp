#include "engine/physics/RigidBody.h"
#include "support/HandFlownTest.h"

namespace torvane {

namespace {

class HoverTest : public HandFlownTest {
protected:
    HoverTest() : HandFlownTest("0125", "HAR") {}
};

// Drag that outweighs the thrust pushes back along the nozzles: fed by its own speed, it once grew without end.
TEST_F(HoverTest, NozzlesSwungForwardWithTheThrottleClosedNeverDriveItBackwards) {
    const auto across = [] { return Length(Vec3(Plane().Body().Velocity.x, 0, Plane().Body().Velocity.z)); };
    const float before = across();
    bool finite = true;
    FlyUntil(
        [&] {
            air.Hands.Throttle(0);
            air.Hands.Vertical(true);
            air.Hands.Stick(0, 1);
        },
        [&] { return !(finite = std::isfinite(across())); }, 20);
    EXPECT_TRUE(finite);
    EXPECT_LT(across(), before);
}

} // namespace

} // namespace torvane

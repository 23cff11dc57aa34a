/*
 * Checks that subtracting two coordinates gives their great-circle distance in kilometres, and
 * that pixels and quadros of the world grid map to the expected places.
 */
#include "world/KW_Coordinate.h"
#include "world/WorldGrid.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

TEST(Coordinate, MeasuresGreatCircles) {
    const KW_Coordinate london(-0.4614f, 51.4775f), newYork(-73.7789f, 40.6398f);
    EXPECT_NEAR(london - newYork, 5540, 2);
    EXPECT_NEAR(KW_Coordinate::TargetHeading(london, newYork), -72, 0.2f);
    EXPECT_EQ(london - london, 0);
    // A point and its antipode lie half the globe apart at whatever latitude, so one distance
    // serves the whole loop.
    for (float latitude = 0; latitude < 90; latitude += 0.37f)
        ASSERT_NEAR(KW_Coordinate(0, latitude) - KW_Coordinate(180, -latitude), 20015, 10) << latitude;
}

TEST(Coordinate, LiesOnTheWorldGrid) {
    EXPECT_NEAR(WorldGrid::CalculateLatitudeFromPixel(WorldGrid::Height), 75.497f, 0.001f);
    EXPECT_NEAR(WorldGrid::CalculateLongitudeFromPixel(16484), -177.8f, 0.01f);
    const KW_Coordinate inside(KW_Coordinate::OfQuadro(33, 29).Coordinate() + Vec2(0.01f));
    EXPECT_EQ(inside.QuadroX(), 33);
    EXPECT_EQ(inside.QuadroY(), 29);
}

} // namespace
} // namespace torvane

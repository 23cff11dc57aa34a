/*
 * Checks the mesh, rotation and particle curve helpers against results that can be worked out by
 * hand. The cases are calls on plain values and need no running scene. Several of them take the
 * inputs where a simple formula breaks down, such as coinciding points, opposite quaternions or a
 * speed of zero.
 */
#include "game/maths/MathUtilities.h"
#include "game/meshes/MeshHelper.h"
#include "game/meshes/ParticleCurves.h"
#include "support/EngineTest.h"

namespace torvane {
namespace {

// The corners run so that the face looks up along y; the normal checked below depends on this
// order.
const std::vector<Vec3> UnitSquare{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
const std::vector<Vec2> SquareUvs{{0, 0}, {0, 1}, {1, 1}, {1, 0}};

TEST(MeshHelper, FillsAConcaveOutlineFacingUpInEitherWinding) {
    // A 3 by 3 square with a notch 1 wide and 2 deep, so its area is 9 - 2 = 7. The point (1, 0,
    // 0) lies on a straight edge, which is why a triangle of no area is allowed below.
    std::vector<Vec3> horseshoe{{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {3, 0, 3}, {2, 0, 3},
                                {2, 0, 1}, {1, 0, 1}, {1, 0, 3}, {0, 0, 3}};
    for (int winding = 0; winding < 2; ++winding, std::ranges::reverse(horseshoe)) {
        const std::vector<int> indices = MeshHelper::Triangulate(horseshoe);
        // A simple outline of n points gives n - 2 triangles, here 9 - 2.
        ASSERT_EQ(indices.size(), 7u * 3);
        float area = 0;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vec3 a = horseshoe[indices[i]];
            // The y part of the cross product is twice the area seen from above, and negative for
            // a triangle facing down.
            const float facingUp = Cross(horseshoe[indices[i + 1]] - a, horseshoe[indices[i + 2]] - a).y;
            EXPECT_GE(facingUp, 0);
            area += facingUp / 2;
        }
        EXPECT_EQ(area, 7);
    }
    // Five points in one place still have to give their three triangles.
    EXPECT_EQ(MeshHelper::Triangulate(std::vector<Vec3>(5)).size(), 9u);
}

TEST(MeshHelper, GathersColoursAndWeldsPieces) {
    MeshHelper helper;
    Mesh mesh;
    helper.FastAddTriangles(UnitSquare, SquareUvs);
    helper.AddColorForNewVertex(Color::Grey(0));
    helper.FastAddTriangles(UnitSquare, SquareUvs);
    helper.BuildMesh(mesh);
    // Colour was added after the first square only, so the colours do not cover the mesh and it
    // gets none.
    EXPECT_TRUE(mesh.Colors.empty());
    EXPECT_EQ(std::ranges::max(mesh.Indices), 7u);
    EXPECT_THAT(mesh.Normals[0], IsNear(AxisY, 1e-5f));

    MeshHelper::AddTriangles(mesh, UnitSquare, std::vector<Vec2>(4, Vec2(9)));
    MeshHelper::OptimizeMesh(mesh, 0.001f);
    // Twelve corners become eight: the first two squares agree in place and texture coordinates
    // and are welded, while the third differs by its coordinates of 9. The 18 indices of the six
    // triangles remain.
    EXPECT_EQ(mesh.Positions.size(), 8u);
    EXPECT_EQ(mesh.Indices.size(), 18u);

    MeshHelper::AddTriangles(mesh, UnitSquare, 10.0f);
    // Position (1, 0, 1) divided by 10. The first eight vertices were there before, so the call
    // also rewrites coordinates of older ones.
    EXPECT_EQ(mesh.Uvs[2], Vec2(0.1f));
}

TEST(MathUtilities, SlerpBetweenOppositesStaysARotation) {
    const Quat p = FromEuler({20, 50, 110});
    // p and -p are the same rotation with a dot product of -1, where the usual formula divides by
    // the sine of a half turn, which is zero. A NaN would fail this check.
    for (float t : {0.0f, 0.3f, 0.5f, 1.0f}) EXPECT_NEAR(glm::length(MathUtilities::Slerp(p, -p, t)), 1, 1e-5f);
}

TEST(MathUtilities, SquadFollowsASteadyTurn) {
    const auto yaw = [](float degrees) { return AngleAxis(degrees, AxisY); };
    const Quat a0 = MathUtilities::GetSquadIntermediate(yaw(0), yaw(30), yaw(60));
    const Quat a1 = MathUtilities::GetSquadIntermediate(yaw(30), yaw(60), yaw(90));
    // Evenly spaced keys must give an even turn: a quarter of the way from 30 to 60 is 37.5.
    EXPECT_NEAR(ToEuler(MathUtilities::GetQuatSquad(0.25f, yaw(30), yaw(60), a0, a1)).y, 37.5f, 0.01f);
    // The bounds lie evenly about the middle, so the ends and 0.5 stay where they are.
    for (float t : {0.0f, 0.5f, 1.0f}) EXPECT_NEAR(MathUtilities::Ease(t, 0.2f, 0.8f), t, 1e-6f);
}

TEST(ParticleCurves, SpeedsDampAndSizesGrowOverALife) {
    struct Case {
        const char* What;
        ParticleCurve Curve;
        // Expected ends of both curves as fractions of Multiplier. Speeds from -2 to 8 have the
        // multiplier 8, so the lower one starts at -2 / 8 = -0.25 and, damped by half, ends at
        // -0.125.
        float MinBirth, MinDeath, MaxBirth, MaxDeath, Multiplier;
    };
    // After two seconds a size has grown to 1.5 * 1.5 = 2.25, which becomes the multiplier. Birth
    // is then 1 / 2.25, and a life of one second ends at 1.5 / 2.25.
    const float g = 1.5f; // A growth of 0.5 a second.
    for (const Case& c : {
             Case{"one speed", ApplyDampen(8, 0.25f), 1, 0.25f, 1, 0.25f, 8},
             {"no speed", ApplyDampen(0, 0.25f), 1, 1, 1, 1, 0},
             {"two speeds", ApplyDampen(-2, 8, 0.5f), -0.25f, -0.125f, 1, 0.5f, 8},
             {"two equal speeds", ApplyDampen(3, 3, 0.5f), 1, 1, 1, 1, 0},
             {"growing, two lives", GenerateSizeGrowCurve(0.5f, 1, 2), 1 / (g * g), g / (g * g), 1 / (g * g), 1, g * g},
             {"growing, one life", GenerateSizeGrowCurve(0.5f, 2, 2), 1 / (g * g), 1, 1 / (g * g), 1, g * g},
             {"shrinking, two lives", GenerateSizeGrowCurve(-0.25f, 1, 2), 1, 0.5f, 1, 0.25f, 1},
             {"shrinking, one life", GenerateSizeGrowCurve(-0.25f, 2, 2), 1, 0.25f, 1, 0.25f, 1},
         }) {
        EXPECT_NEAR(c.Curve.Min.AtBirth, c.MinBirth, 1e-5f) << c.What;
        EXPECT_NEAR(c.Curve.Min.AtDeath, c.MinDeath, 1e-5f) << c.What;
        EXPECT_NEAR(c.Curve.Max.AtBirth, c.MaxBirth, 1e-5f) << c.What;
        EXPECT_NEAR(c.Curve.Max.AtDeath, c.MaxDeath, 1e-5f) << c.What;
        EXPECT_NEAR(c.Curve.Multiplier, c.Multiplier, 1e-5f) << c.What;
    }
}

} // namespace
} // namespace torvane

/*
 * Fills the map's batched meshes by hand and checks the vertices, indices and texture coordinates
 * that come out. The Add methods append to plain lists, which can be read at once; BuildMesh then
 * carries them over to the renderer, so checks on the renderer come after it.
 */
#include "engine/render/MeshRenderer.h"
#include "map/KLineRender.h"
#include "map/KQuadsRender.h"
#include "map/KW_WaypointRender.h"
#include "support/EngineTest.h"

namespace torvane {
namespace {

class Batches : public EngineTest {
protected:
    // The renderer goes on before the batch and starts without a mesh. Each call makes a new
    // object, so no geometry carries over between cases.
    template <class T>
    T& Batch() {
        SceneObject& object = Scene::Create("Batch");
        object.Add<MeshRenderer>(std::shared_ptr<Mesh>(), Material::Unlit());
        return object.Add<T>();
    }
};

TEST_F(Batches, LinesJoinTheirSegmentsUnlessAStrandStartsAgain) {
    struct Case {
        bool secondJoins, backFace;
        std::size_t indices;
    };
    // Two segments take 6 indices each, 12 in all. The joint adds 6 more, and back faces double
    // the sum to 36. The vertices stay at 8, so the joint reuses those of its neighbours.
    for (const auto& [joins, back, indices] : {Case{true, false, 18}, Case{false, false, 12}, Case{true, true, 36}}) {
        auto& line = Batch<KLineRender>();
        line.backFace = back;
        // The first segment has nothing to join, whatever it is told.
        line.AddLine({0, 0, 0}, {1, 0, 0}, 0.2f, true);
        line.AddLine({1, 0, 0}, {1, 1, 0}, 0.2f, joins);
        EXPECT_EQ(line.vertices.size(), 8u);
        EXPECT_EQ(line.triangles.size(), indices) << joins << back;
        // The width lies across the segment, in the map's plane.
        EXPECT_THAT(line.vertices[0], IsNear(-line.vertices[1], 1e-5f));
        // A width of 0.2 puts the edges 0.1 to either side of the start, which is the origin here.
        EXPECT_NEAR(std::abs(line.vertices[0].y), 0.1f, 1e-5f);
    }
}

TEST_F(Batches, AnEmptyBatchHidesItsRendererUntilItHasSomethingAgain) {
    auto& quads = Batch<KQuadsRender>();
    quads.BuildMesh();
    EXPECT_FALSE(quads.filter()->Enabled());
    quads.AddQuad({}, {1, 0, 0}, {0, 1, 0});
    quads.BuildMesh();
    EXPECT_TRUE(quads.filter()->Enabled());
    EXPECT_EQ(quads.filter()->Geometry->Positions.size(), 4u);
    quads.Clear();
    quads.BuildMesh();
    EXPECT_FALSE(quads.filter()->Enabled());
}

TEST_F(Batches, QuadsTakeTheirPartOfTheAtlasWithTheTextureRunningAgainstTheSide) {
    auto& quads = Batch<KQuadsRender>();
    quads.AddQuad({}, {1, 0, 0}, {0, 1, 0}, false, {0.25f, 0.5f}, {0.5f, 0.75f});
    EXPECT_EQ(quads.triangles.size(), 6u);
    EXPECT_EQ(quads.uv.front(), Vec2(0.5f, 0.5f));  // c - s - u
    EXPECT_EQ(quads.uv.back(), Vec2(0.25f, 0.75f)); // c + s + u
    // The second quad has a back face and adds 12 indices to the 6 already there.
    quads.AddQuad({}, {1, 0, 0}, {0, 1, 0}, true);
    EXPECT_EQ(quads.triangles.size(), 18u);
}

TEST_F(Batches, WaypointIconsComeFromTheirAtlasAtTheirOwnSize) {
    auto& icons = Batch<KW_WaypointRender>();
    icons.AddWayPoint(2, {}, 1, 1);
    ASSERT_EQ(icons.vertices.size(), 4u);
    // One icon covers an eighth of the atlas each way, here from 0.875 to 1 across.
    EXPECT_EQ(icons.uv[1], Vec2(0.875f, 0));
    EXPECT_EQ(icons.uv[2], Vec2(1, 0.125f));
    EXPECT_THAT(icons.vertices[3], IsNear(Vec3(-1.5f, 1.5f, 0), 1e-5f));
    // Numbers without an icon add nothing, so the count stays at the first icon's 4 vertices.
    for (const int none : {8, 999, 0}) icons.AddWayPoint(none, {}, 1, 1);
    EXPECT_EQ(icons.vertices.size(), 4u);
}

} // namespace
} // namespace torvane

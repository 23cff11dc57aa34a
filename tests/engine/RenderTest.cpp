/*
 * Checks the renderer from plain geometry up to finished pictures. Tests of meshes, charts and
 * weights call the classes directly, while those on the Drawn fixture place cards, lights or
 * terrain in a scene, capture an offscreen frame of 128 by 128 pixels and read its colours. Tests
 * of what outlives a run build a Runtime of their own, end it and start another on the same folder
 * or textures. Captures count as frames: painted ground, sightings and kept textures carry state
 * from one to the next, so the number and order of captures is part of many tests.
 */
#include "engine/core/Assets.h"
#include "engine/core/Noise.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GroundBake.h"
#include "engine/render/Halo.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/Sighting.h"
#include "engine/render/SurfaceChart.h"
#include "engine/render/Terrain.h"
#include "engine/render/TerrainMesh.h"
#include "engine/render/gl/MeshBuffers.h"
#include "engine/render/gl/TextureState.h"
#include "engine/render/gl/WarmUp.h"
#include "engine/ui/drawing/Glyph.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

#include <fstream>
#include <thread>

namespace torvane {
namespace {

// Channels of exactly 0 or 1 survive the trip through 8-bit pixels unchanged, so these colours can
// be compared for equality.
constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Black = Color::Grey(0);

using Undrawn = EngineTest;

TEST(Glyphs, TheMonoFaceKeepsItsDigitsInCellsAndCloseUpItsPoints) {
    for (const Typeface face : {Typeface::Mono, Typeface::MonoBold}) {
        const float digit = Glyph::Of(U'4', face).Advance;
        EXPECT_FLOAT_EQ(Glyph::Of(U'1', face).Advance, digit);
        for (const char32_t mark : {U'.', U',', U':'}) {
            EXPECT_GT(Glyph::Of(mark, face).Advance, 0);
            EXPECT_LT(Glyph::Of(mark, face).Advance, 0.6f * digit);
        }
    }
}

TEST_F(Undrawn, CameraConvertsPointsBothWays) {
    auto& camera = Scene::Create("Camera").Add<Camera>();
    camera.Object().SetPosition({100, 0, 0});
    camera.Object().SetEulerAngles({0, 90, 0});
    camera.FieldOfView = 90;
    camera.Viewport = {{0.5f, 0}, {0.5f, 1}};

    // The camera looks along +x, so the point is 10 ahead, 5 up and 1 to the right. At a field of
    // 90 degrees the half height at that depth is 10, which puts y at three quarters of 720, or
    // 540. The viewport is the right half of a width of 1280, centred on 960, and 1 in 10 of 360
    // pixels adds 36, which makes 996.
    EXPECT_THAT(camera.WorldToScreen({110, 5, -1}), IsNear(Vec3(996, 540, 10), 0.01f));
    EXPECT_THAT(camera.ScreenToWorld({996, 540, 10}), IsNear(Vec3(110, 5, -1), 0.001f));
    EXPECT_THAT(camera.ScreenRay({996, 540}).Direction, IsNear(Normalized(Vec3(10, 5, -1)), 0.001f));
    // A point behind the camera keeps a negative depth, by which a caller can tell it from one in
    // front.
    EXPECT_NEAR(camera.WorldToViewport({90, 0, 0}).z, -10, 0.001f);
}

TEST_F(Undrawn, AnEffectStillEndsOnTime) {
    auto& effect = Scene::Create("Smoke").Add<ParticleSystem>(ParticleStyle{.Loop = false, .Duration = 2});
    effect.Play();
    runtime.Advance(1.9f);
    EXPECT_TRUE(effect.IsPlaying());
    runtime.Advance(0.2f);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(Undrawn, ARowOfLampsIsAsTallAsItsLargestGlowForAGroupToMeasure) {
    auto& lamps = Scene::Create("Lamps").Add<Halo>();
    EXPECT_TRUE(lamps.LocalBounds().IsEmpty());
    lamps.AddLamp({-40, 0.5f, 0}, {}, 1);
    lamps.AddLamp({40, 0.5f, 0}, {}, 3);
    const Bounds box = lamps.LocalBounds();
    // Half of the largest glow, 1.5, is added around every lamp and not just around its own: the
    // lamp of size 1 at x = -40 reaches to -41.5. In height the box runs from 0.5 - 1.5 = -1 to
    // 0.5 + 1.5 = 2.
    EXPECT_THAT(box.Min, IsNear(Vec3(-41.5f, -1, -1.5f), 0.001f));
    EXPECT_THAT(box.Max, IsNear(Vec3(41.5f, 2, 1.5f), 0.001f));
}

TEST(SplatMapTest, AWeightKeepsTheNearestOfItsLevelsAndOneCopiesAnotherByValue) {
    SplatMap splats(2, 2);
    // Weights are kept in steps of 1/255 and rounded to the nearest: 0.3 is 76.5 steps and becomes
    // 77, and 0.5 is 127.5 and becomes 128. Values outside 0 to 1 are clamped, and NaN becomes 0.
    const std::vector<std::pair<float, float>> cases = {
        {0, 0}, {1, 1}, {0.3f, 77 / 255.0f}, {0.5f, 128 / 255.0f}, {1.5f, 1}, {-0.2f, 0}, {NAN, 0}};
    for (const auto& [given, kept] : cases) {
        splats.At(1, 1, 1) = given;
        EXPECT_EQ(std::as_const(splats).At(1, 1, 1), kept) << given;
    }
    // The chained form that sums what the other layers leave reads the level kept.
    float left = 1;
    // The inner assignment runs first and hands on what was kept, so 77/255 is subtracted and not
    // 0.3. Weights summed in this way stay in step with the stored levels.
    left -= splats.At(0, 1, 1) = 0.3f;
    EXPECT_FLOAT_EQ(left, 1 - 77 / 255.0f);
    splats.At(0, 0, 0) = splats.At(0, 1, 1);
    // Changing the source after the copy shows whether the copy above took its value or a
    // reference to its place.
    splats.At(0, 1, 1) = 1;
    EXPECT_EQ(std::as_const(splats).At(0, 0, 0), 77 / 255.0f) << "the value, not the place, is copied";
}

TEST(TerrainMeshTest, APatchLeavesOutWhatLiesWhollyBelowItsHiddenHeight) {
    HeightField field(33, Vec3(320, 100, 320));
    for (int z = 0; z < 33; ++z)
        for (int x = 0; x < 33; ++x) field.At(x, z) = 0.5f + 0.4f * Noise::Fractal(Vec2(x, z) / 9.0f, 3);
    TerrainMesh patches(field);
    // A patch has 16 by 16 cells and so 17 by 17 surface vertices, which come first among its
    // positions. The surface likewise comes first among the indices, two triangles to a cell, and
    // the skirt's quads follow it.
    constexpr std::uint32_t EdgeStart = 17 * 17, SurfaceIndices = 3 * 16 * 16 * 2;
    for (TerrainMesh::Patch& patch : patches.Root().Quarters) {
        // A copy, as the patch keeps only the last two of the meshes asked for.
        const Mesh whole = patches.GeometryOf(patch); // NOLINT(performance-unnecessary-copy-initialization)
        // The skirt adds 16 quads of six indices along each of the four sides.
        ASSERT_EQ(whole.Indices.size(), SurfaceIndices + 6 * 4 * 16);
        for (const float hidden : {40.0f, 50.0f, 60.0f}) {
            const Mesh& cut = patches.GeometryOf(patch, hidden);
            // Surface triangles, then skirt quads, each counted when any of its corners on the edge shows.
            const auto showing = [&](const Mesh& mesh, std::size_t from, std::size_t to, std::size_t step) {
                std::size_t count = 0;
                for (std::size_t at = from; at < to; at += step)
                    count += std::ranges::any_of(std::span(mesh.Indices).subspan(at, step), [&](std::uint32_t i) {
                        return i < EdgeStart && mesh.Positions[i].y >= hidden;
                    });
                return count;
            };
            const std::size_t surface = showing(whole, 0, SurfaceIndices, 3),
                              skirt = showing(whole, SurfaceIndices, whole.Indices.size(), 6);
            // The whole mesh tells how many pieces show; the cut mesh must hold just that many
            // indices. The two checks below then count again within the cut mesh, so an equal
            // number of wrong pieces would not pass.
            ASSERT_EQ(cut.Indices.size(), 3 * surface + 6 * skirt) << hidden;
            EXPECT_EQ(showing(cut, 0, 3 * surface, 3), surface) << "nothing is kept that lies wholly hidden";
            EXPECT_EQ(showing(cut, 3 * surface, cut.Indices.size(), 6), skirt);
            // A skirt hangs from the vertex of the edge at the same place.
            for (const std::uint32_t at : cut.Indices) {
                const Vec3 bottom = cut.Positions[at];
                // The search takes the surface vertex above or at the same place in plan. For a
                // surface vertex that is the vertex itself; for the foot of a skirt it is the edge
                // from which it hangs. The foot may go down to the hidden height, or to the edge's
                // own height where that is lower, but no further.
                const auto top = std::find_if(cut.Positions.begin(), cut.Positions.begin() + EdgeStart,
                                              [&](Vec3 point) { return Horizontal(point) == Horizontal(bottom); });
                EXPECT_GE(bottom.y, std::min(hidden, top->y)) << "a skirt reaches too low";
            }
        }
    }
}

TEST(TerrainMeshTest, SkirtsHangOnlyAlongSidesWithoutANeighbourOfTheSameSize) {
    const HeightField field(65, Vec3(640, 100, 640));
    TerrainMesh patches(field);
    std::vector<TerrainMesh::Patch>& quarters = patches.Root().Quarters;
    ASSERT_EQ(quarters.size(), 4u);
    // The first quarter in four smaller patches beside the other three; sides are -z, +x, +z, -x from the lowest bit.
    std::vector<const TerrainMesh::Patch*> drawn;
    for (const TerrainMesh::Patch& patch : quarters[0].Quarters) drawn.push_back(&patch);
    for (int i = 1; i < 4; ++i) drawn.push_back(&quarters[i]);
    // The first four are the small patches. The one in the low corner has neighbours of its size
    // towards +x and +z, so it needs skirts on -z and -x: 1 + 8 gives 1001. The border of the
    // terrain counts as a side without a neighbour, as does a side beside a patch of another size.
    EXPECT_THAT(TerrainMesh::SkirtsAmong(drawn),
                testing::ElementsAre(0b1001, 0b0011, 0b1100, 0b0110, 0b1011, 0b1101, 0b0110));

    // A hidden height of minus infinity cuts nothing away, and the last argument picks the sides
    // with skirts by the same bits. With 0 only the surface is left; with 0110 two sides add 16
    // quads each.
    const Mesh& bare = patches.GeometryOf(quarters[3], -INFINITY, 0);
    EXPECT_EQ(bare.Indices.size(), 3u * 16 * 16 * 2);
    EXPECT_EQ(patches.GeometryOf(quarters[3], -INFINITY, 0b0110).Indices.size(), 3u * (16 * 16 * 2 + 2 * 16 * 2));
    // Equal addresses show that the first mesh was kept and not built again after the second was
    // asked for.
    EXPECT_EQ(&patches.GeometryOf(quarters[3], -INFINITY, 0), &bare) << "two ways of meshing a patch are kept";
}

TEST(TerrainMeshTest, PatchesOfEverySampleAreQuarteredDownToTheirFinestWidth) {
    // Cells of 100 m, so that a patch of every sample is 1600 m wide: quartered into 800 m and those into 400 m. The
    // ground rises 1.5 m a cell towards +x.
    HeightField field(65, Vec3(6400, 96, 6400));
    for (int z = 0; z < 65; ++z)
        for (int x = 0; x < 65; ++x) field.At(x, z) = float(x) / 64;
    EXPECT_TRUE(TerrainMesh(field).Root().Quarters[0].Quarters[0].Quarters.empty());
    // With a finest width of 300 m the patches of 1600 m are halved to 800 and then to 400 m.
    // Another step would give 200 m, which is narrower than allowed, so it stops there. Without
    // the argument, as above, a patch of every sample is not divided at all.
    TerrainMesh patches(field, 300);
    TerrainMesh::Patch& sample = patches.Root().Quarters[0].Quarters[0];
    ASSERT_EQ(sample.Stride, 1);
    ASSERT_EQ(sample.Quarters.size(), 4u);
    TerrainMesh::Patch& half = sample.Quarters[3];
    // The last quarter starts halfway along both axes of its parent's 16 cells, hence 8 cells
    // starting at (8, 8).
    EXPECT_EQ(half.Cells, 8);
    EXPECT_EQ(half.First, glm::ivec2(8, 8));
    ASSERT_EQ(half.Quarters.size(), 4u);
    for (const TerrainMesh::Patch& finest : half.Quarters) {
        EXPECT_EQ(finest.Stride, 1);
        EXPECT_EQ(finest.Cells, 4);
        EXPECT_TRUE(finest.Quarters.empty());
        EXPECT_EQ(finest.Error, 0);
        // The ground rises 96 / 64 = 1.5 m over each cell of 100 m, a slope of 0.015. The plane is
        // equally steep everywhere, so the root finds the same value.
        EXPECT_FLOAT_EQ(finest.Steepest, 0.015f);
    }
    EXPECT_FLOAT_EQ(patches.Root().Steepest, 0.015f);
    EXPECT_EQ(sample.Error, 0) << "quarters of a patch of every sample show its shape no better";

    const TerrainMesh::Patch &first = half.Quarters.front(), &second = half.Quarters[1];
    const Mesh& bare = patches.GeometryOf(half.Quarters.front(), -INFINITY, 0);
    EXPECT_EQ(bare.Positions.size(), 5u * 5);
    EXPECT_EQ(bare.Indices.size(), 3u * 4 * 4 * 2);
    // Beside one of its own size a quarter needs no skirt; beside a larger patch it does.
    const std::vector<const TerrainMesh::Patch*> drawn{&first, &second, &sample.Quarters.front()};
    // The bits are those of the test above. The first patch has the second beside it towards +x
    // and so drops only that bit, giving 1101; the second drops -x and gives 0111. The third is
    // twice as wide, so no other patch here has its size and it keeps all four.
    EXPECT_THAT(TerrainMesh::SkirtsAmong(drawn), testing::ElementsAre(0b1101, 0b0111, 0b1111));
}

TEST(TerrainMeshTest, TheGroundAroundASteepPatchCoversItsSquareWithOnlyTheFacesThatReachIt) {
    // A plane rising 1000 m over 640 m of run towards a bearing askew to the grid.
    HeightField field(65, Vec3(640, 2000, 640));
    const Vec2 rise = Vec2(std::cos(glm::radians(30.0f)), std::sin(glm::radians(30.0f))) / 1280.0f;
    for (int z = 0; z < 65; ++z)
        for (int x = 0; x < 65; ++x) field.At(x, z) = 0.5f + Dot(Vec2(x, z) * 10.0f - Vec2(320), rise);
    TerrainMesh patches(field);
    // The patch covers samples 16 to 32 on both axes, so there is ground on every side of it from
    // which its surroundings can be taken.
    TerrainMesh::Patch& patch = patches.Root().Quarters[0].Quarters[3];
    ASSERT_EQ(patch.First, glm::ivec2(16));
    const SurfaceChart& chart = patches.ChartOf(patch, true);
    const Mesh around = patches.SurroundOf(patch);
    const auto triangles = around.Indices.size() / 3;
    // A field of 48 by 48 cells has 2 * 48 * 48 triangles, so this bound is half of them.
    EXPECT_LT(triangles, 48u * 48) << "fewer than half the faces of the ground that the chart reaches";

    // The texture coordinates of this mesh are places on the chart, where the patch's picture is
    // the square from 0 to 1. All the checks below are made in that plane.
    const auto corner = [&](std::size_t triangle, int i) { return around.Uvs[around.Indices[3 * triangle + i]]; };
    for (std::size_t t = 0; t < triangles; ++t) {
        // A triangle's bounding box has to touch the square. One that misses it could paint
        // nothing there and would only cost time.
        const Vec2 low = glm::min(corner(t, 0), glm::min(corner(t, 1), corner(t, 2)));
        const Vec2 high = glm::max(corner(t, 0), glm::max(corner(t, 1), corner(t, 2)));
        EXPECT_TRUE(glm::all(glm::lessThanEqual(low, Vec2(1))) && glm::all(glm::greaterThanEqual(high, Vec2(0))))
            << "a face off the square";
    }
    // The patch's own place on the square, with room around it for the smaller levels, is covered whole.
    Vec2 low(INFINITY), high(-INFINITY);
    for (int z = 16; z <= 32; ++z) {
        for (int x = 16; x <= 32; ++x) {
            low = glm::min(low, chart.At(Vec2(x, z) * 10.0f));
            high = glm::max(high, chart.At(Vec2(x, z) * 10.0f));
        }
    }
    // The margin is a 64th of the square on each side, cut off at the square's border because
    // nothing is painted beyond it.
    low = glm::max(low - 1.0f / 64, Vec2(0));
    high = glm::min(high + 1.0f / 64, Vec2(1));
    const auto covered = [&](Vec2 point) {
        for (std::size_t t = 0; t < triangles; ++t) {
            const Vec2 a = corner(t, 0), b = corner(t, 1), c = corner(t, 2);
            // The sign of this cross product tells on which side of an edge the point lies. Three
            // signs alike, of either kind, mean inside, so the test does not depend on the
            // winding, and a point on an edge shared by two triangles counts as covered.
            const auto side = [](Vec2 from, Vec2 to, Vec2 p) {
                return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
            };
            const float ab = side(a, b, point), bc = side(b, c, point), ca = side(c, a, point);
            if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
        }
        return false;
    };
    // A grid of 33 by 33 points is tried over the area; a hole between the faces would leave one
    // of them uncovered.
    for (int j = 0; j <= 32; ++j)
        for (int i = 0; i <= 32; ++i) {
            const Vec2 point = glm::mix(low, high, Vec2(i, j) / 32.0f);
            EXPECT_TRUE(covered(point)) << point.x << ", " << point.y;
        }
}

// The fixture for tests that look at pixels: an offscreen runtime and one camera at the origin,
// which looks along +z unless a test turns it. Each test gets its own, so scenes do not mix.
class Drawn : public testing::Test {
protected:
    static constexpr int Size = 128;

    /// A square that faces a camera looking along +z.
    static MeshRenderer& AddCard(Vec3 position, float size, std::shared_ptr<Material> surface) {
        SceneObject& card = Scene::Create("Card");
        card.SetPosition(position);
        return card.Add<MeshRenderer>(Shapes::Quad(Vec2(size)), std::move(surface));
    }
    // The place is given as a share of the picture, from 0 to below 1. Every call draws a new
    // frame, so two calls compare two frames and let a frame pass for whatever counts them.
    Color ColorAt(float x, float y) { return runtime.Capture().At(int(x * Size), int(y * Size)).ToColor(); }

    // Members are built in the order in which they are declared, so the runtime has to stand
    // before the camera that is put into its scene.
    Runtime runtime{{.Output = RuntimeOptions::Display::Offscreen, .Width = Size, .Height = Size}};
    Camera& camera = Scene::Create("Camera").Add<Camera>();
};

TEST_F(Drawn, EveryShaderCompilesWithAllItsSwitchesOffAndOn) {
    const auto picture = std::make_shared<Texture>(Image(2, 2));
    for (const std::string& file : Assets::List("shaders")) {
        if (!file.ends_with(".glsl")) continue;
        const Material plain{.Shader = file.substr(0, file.find('.'))};
        Material rich = plain;
        rich.MainTexture = picture;
        const std::string source = Assets::Read("shaders/" + file);
        // Finds the switches in the shader's own text, so a new one is tried without a change
        // here. The name runs from behind "HAS_" to the next space, bracket or line end:
        // "HAS_Gloss)" gives "Gloss". A switch found more than once is just set again.
        for (auto at = source.find("HAS_"); at != std::string::npos; at = source.find("HAS_", at + 1))
            rich.Set(source.substr(at + 4, source.find_first_of("\n) ", at) - at - 4), 1.0f);
        for (const Material& material : {plain, rich}) AddCard({0, 0, 5}, 1, std::make_shared<Material>(material));
    }
    // The cards are drawn for the first time here. A shader that fails to compile with either set
    // of switches makes the capture throw.
    EXPECT_NO_THROW(runtime.Capture());
    // With a projector in the scene the same cards are drawn once more with its shadow on them,
    // which takes in the shading that projectors need.
    Scene::Create("Shadow").Add<Projector>().Picture = picture;
    EXPECT_NO_THROW(runtime.Capture());
}

TEST_F(Drawn, ASheenWorkedOutAtTheCornersOfAFineMeshLooksAsTheSameGlossWorkedOutPerPixel) {
    // A card across most of the view, divided as finely as the cockpit's flat parts are for their view.
    constexpr int Cells = 24;
    // The grid has 25 by 25 vertices over a square 3 wide, all facing the camera. A value worked
    // out at the corners is interpolated only across a 24th of the card.
    Mesh fine;
    for (int row = 0; row <= Cells; ++row)
        for (int column = 0; column <= Cells; ++column) {
            const Vec2 uv = Vec2(column, row) / float(Cells);
            fine.AddVertex({uv.x * 3 - 1.5f, uv.y * 3 - 1.5f, 0}, -AxisZ, uv);
        }
    for (int row = 0; row < Cells; ++row)
        for (int column = 0; column < Cells; ++column) {
            const auto at = [&](int c, int r) { return std::uint32_t(r * (Cells + 1) + c); };
            fine.AddQuad(at(column, row), at(column, row + 1), at(column + 1, row + 1), at(column + 1, row));
        }
    // The sun behind the eye and off to one side, so that its broad highlight falls on the card.
    Lighting::Current().SunDirection = Normalized(Vec3(0.25f, 0.15f, -1));
    SceneObject& card = Scene::Create("Card");
    card.SetPosition({0, 0, 2});
    auto& renderer = card.Add<MeshRenderer>(fine, Material::Lit(Color::Grey(0.4f)));
    const auto shot = [&](std::string_view value) {
        // Each shot starts from a new material, so a value set for one does not stay on for the
        // next. An empty name leaves the card matt.
        renderer.Surface = Material::Lit(Color::Grey(0.4f));
        if (!value.empty()) renderer.Surface->Set(value, 0.15f);
        return runtime.Capture();
    };
    const Image matt = shot(""), perPixel = shot("Gloss"), atCorners = shot("Sheen");
    // Two differences are gathered over all pixels and channels: how far the gloss stands out from
    // the matt card, and how far the two kinds of gloss lie apart. The first has to exceed 12 of
    // 255 levels, as otherwise a scene without any highlight would pass the second check.
    int glossShows = 0, worst = 0;
    for (std::size_t i = 0; i < matt.Pixels.size(); ++i) {
        const Pixel a = perPixel.Pixels[i], b = atCorners.Pixels[i], c = matt.Pixels[i];
        glossShows = std::max({glossShows, std::abs(a.r - c.r), std::abs(a.g - c.g), std::abs(a.b - c.b)});
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    EXPECT_GT(glossShows, 12) << "the gloss should show on the card";
    EXPECT_LE(worst, 2) << "levels apart between the sheen and the gloss";
}

TEST(ProgramStoreTest, ALaterRunLinksTheKeptProgramsAndMakesAgainThoseThatItCannotRead) {
    const TemporaryFolder data;
    // Each call is a whole run: the runtime is built, draws one frame and is destroyed on return.
    // Only the data folder carries anything over to the next call.
    const auto draw = [&] {
        Runtime runtime{
            {.Output = RuntimeOptions::Display::Offscreen, .Width = 32, .Height = 32, .DataFolder = data.Path}};
        Scene::Create("Camera").Add<Camera>().Background = Black;
        SceneObject& card = Scene::Create("Card");
        card.SetPosition({0, 0, 3});
        card.Add<MeshRenderer>(Shapes::Quad(Vec2(1)), Material::Lit(Red));
        return runtime.Capture();
    };
    const auto kept = [&] {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(data.Path / "programs")) files.push_back(entry);
        return files;
    };

    const auto times = [&] {
        std::vector<std::filesystem::file_time_type> written;
        for (const auto& file : kept()) written.push_back(std::filesystem::last_write_time(file));
        return written;
    };

    const Image compiled = draw();
    ASSERT_FALSE(kept().empty());
    EXPECT_GT(compiled.At(16, 16).r, 100) << "the card is drawn";
    const auto firstWritten = times();
    EXPECT_EQ(draw().Pixels, compiled.Pixels) << "linked from what was kept";
    // The same picture alone would not tell linking from compiling. Unchanged times of writing
    // show that the second run left the kept files as they were.
    EXPECT_EQ(times(), firstWritten) << "and not made again";

    // The replacement text is 13 bytes long. The sizes above 100 bytes checked below thus show
    // that the run not only drew correctly but also wrote new programs over the damaged ones.
    for (const auto& file : kept()) std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a program";
    EXPECT_EQ(draw().Pixels, compiled.Pixels) << "compiled again";
    for (const auto& file : kept()) EXPECT_GT(std::filesystem::file_size(file), 100u) << file;
}

TEST(WarmUpTest, ASurfaceReadsBackFromItsLineAndADamagedLineIsSkipped) {
    using Surface = gl::WarmUp::Surface;
    // Nearly every field is set away from its default, so one that was forgotten in either
    // direction of the conversion would break the comparison.
    const Surface surface{.Scene = "scene1",
                          .Shader = "Lit",
                          .Switches = {"MainTexture", "Shadow"},
                          .Blending = Blend::Alpha,
                          .DepthWrite = false,
                          .DepthOffset = -3,
                          .Textures = {{.Repeat = false, .EvenHeight = false},
                                       {.Mipmaps = false, .Channels = 1},
                                       {.Channels = 2, .BlendLevels = false}},
                          .Attributes = 0b10111,
                          .Kind = Mesh::Topology::Lines};
    EXPECT_EQ(Surface::FromText(surface.ToText()), surface) << surface.ToText();
    Surface bake = surface;
    bake.Outputs = 2;
    EXPECT_EQ(Surface::FromText(bake.ToText()), bake) << bake.ToText();
    // A dash stands for an empty entry, here for the scene and for the switches. The line has the
    // fewest parts that are accepted, and the refused ones below are mostly this form with one
    // part wrong, left out or added.
    EXPECT_EQ(Surface::FromText("- Unlit - 0 1 1 0 1 0"), (Surface{.Shader = "Unlit"})) << "of no scene";

    // Every line must be refused as a whole. Among them are a shader that does not exist, numbers
    // out of range, such as 2 and 32 in the fifth place where 1 is accepted, texture entries of a
    // wrong length or digit, and bakes with 0 or 9 pictures or with something behind the count.
    for (const std::string_view line : {"",
                                        "# a comment",
                                        "menu Lit",
                                        "menu Lit - 0 1 1 0 1",
                                        "Lit - 0 1 1 0 1 0",
                                        "menu NoSuchShader - 0 1 1 0 1 0",
                                        "menu Lit - 5 1 1 0 1 0",
                                        "menu Lit - 0 1 1 0 2 0",
                                        "menu Lit - 0 1 1 0 32 0",
                                        "menu Lit - 0 1 1 0 1 3",
                                        "menu Lit - 0 1 1 0 1 0 1111",
                                        "menu Lit - 0 1 1 0 1 0 11121",
                                        "menu Lit - 0 1 1 0 1 0 111113",
                                        "menu Lit - 0 1 1 0 1 0 111114",
                                        "menu Lit - 0 1 1 0 1 0 1121",
                                        "menu Lit - 0 1 1 0 1 0 bake:0",
                                        "menu Lit - 0 1 1 0 1 0 bake:9",
                                        "menu Lit - 0 1 1 0 1 0 bake:2x",
                                        "menu Lit - 0 1 1 0 1 0 bake:2 11111",
                                        "menu Lit - 0 1 1 0 1 0 10111n",
                                        "menu Lit - 0 1 1 0 1 0 11111nn",
                                        "menu Lit - 0 1 1 0 1 0 n"})
        EXPECT_EQ(Surface::FromText(line), std::nullopt) << line;
}

TEST(WarmUpTest, DrawnSurfacesAreNotedOnceAndALaterRunDrawsThemAheadUnseen) {
    const TemporaryFolder data;
    const std::filesystem::path noted = data.Path / "surfaces.txt";
    // The file is read anew on every call, so it shows what has been written up to that moment,
    // also while the run goes on.
    const auto lines = [&] {
        std::vector<std::string> read;
        std::ifstream in(noted);
        for (std::string line; std::getline(in, line);) read.push_back(line);
        return read;
    };
    const auto startRun = [&] {
        // The runtime is held by pointer so that the test can end the first run with reset before
        // it starts the second.
        auto runtime = std::make_unique<Runtime>(RuntimeOptions{
            .Output = RuntimeOptions::Display::Offscreen, .Width = 32, .Height = 32, .DataFolder = data.Path});
        Scene::Create("Camera").Add<Camera>().Background = Black;
        return runtime;
    };

    auto first = startRun();
    auto card = Material::Lit(Red);
    // Neither side a power of two, and clamped: a sampling that no stock texture has.
    card->MainTexture = std::make_shared<Texture>(Image(3, 5), Texture::Options{.Repeat = false});
    SceneObject& object = Scene::Create("Card");
    object.SetPosition({0, 0, 3});
    object.Add<MeshRenderer>(Shapes::Quad(Vec2(1)), card);
    const Image drawn = first->Capture();
    Material painter{.Shader = "Terrain"};
    painter.Set("Baking", 1.0f);
    CardTexture color(8), normals(8);
    const std::array<CardTexture*, 2> pictures{&color, &normals};
    // A bake paints into several pictures at once and not onto the screen. It is noted as a
    // surface of its own, whose line ends in the number of pictures, here 2.
    Graphics::Bake(Shapes::Quad(Vec2(2)), painter, Mat4(1), pictures);
    const std::vector<std::string> afterOne = lines();
    EXPECT_EQ(std::ranges::count_if(afterOne, [](const std::string& line) { return line.ends_with(" bake:2"); }), 1)
        << "a bake is noted with the pictures that it paints";
    // Built by hand from what the card used, with every other field left at its default. It has to
    // give the very line that drawing wrote.
    const gl::WarmUp::Surface expected{.Scene = Scene::Name(),
                                       .Shader = "Lit",
                                       .Switches = {"MainTexture"},
                                       .Textures = {{.Repeat = false, .EvenWidth = false, .EvenHeight = false}},
                                       .Attributes = MeshBuffers::AttributesIn(Shapes::Quad(Vec2(1)))};
    EXPECT_NE(std::ranges::find(afterOne, expected.ToText()), afterOne.end()) << "noted as drawn";
    first->Capture();
    EXPECT_EQ(lines(), afterOne) << "and only once";
    // The first run has to end before the second starts, which then finds nothing but the file.
    first.reset();

    // The lone 1 at the end is no complete texture entry, so the line cannot be read. It names
    // Lit, a real shader, so only that entry is at fault.
    std::ofstream(noted, std::ios::app) << "- Lit - 0 1 1 0 1 0 1\n";
    auto later = startRun();
    const std::vector<gl::WarmUp::Surface> known = gl::WarmUp::Known();
    EXPECT_NE(std::ranges::find(known, expected), known.end()) << "known to a later run";
    EXPECT_EQ(std::ranges::count_if(known,
                                    [](const gl::WarmUp::Surface& surface) {
                                        return surface.Scene == Scene::Name() && surface.Outputs == 2;
                                    }),
              1);
    // Surfaces of other scenes may be known as well, so the expected number is counted from the
    // list and not written down as a fixed one.
    const auto ofThisScene = std::ranges::count(known, Scene::Name(), &gl::WarmUp::Surface::Scene);
    Graphics::BeginWarmUp(Scene::Name());
    EXPECT_EQ(gl::WarmUp::Queued(), std::size_t(ofThisScene)) << "those of this scene, without the damaged line";
    // Finishing draws everything still queued. A second start for the same scene then finds its
    // surfaces already done and queues none of them.
    Graphics::FinishWarmUp();
    EXPECT_EQ(gl::WarmUp::Queued(), 0u);
    Graphics::BeginWarmUp(Scene::Name());
    EXPECT_EQ(gl::WarmUp::Queued(), 0u) << "what was drawn ahead is not drawn again";
    // The second run's scene holds a camera and no card, so the frame has to be plain opaque
    // black, without a trace of what was drawn ahead.
    EXPECT_EQ(later->Capture().Pixels, Image(32, 32, {0, 0, 0, 255}).Pixels) << "nothing of it is seen";
}

TEST_F(Drawn, ATextureHandedAheadFromAnotherThreadIsOnTheCardAfterTheWarmUp) {
    const auto picture = std::make_shared<Texture>(Image(4, 4, {10, 20, 30, 255}));
    // The graphics context belongs to the test's thread, so the other one can only queue the
    // texture. Joining first makes sure that it is queued before the next lines look; the object
    // appears when FinishWarmUp runs on this thread.
    std::thread([&] { Graphics::SendAhead(picture); }).join();
    EXPECT_FALSE(picture->Internals().Object) << "not sent from the thread that made it";
    Graphics::FinishWarmUp();
    EXPECT_TRUE(picture->Internals().Object);
}

/// What the graphics card holds of a texture.
Image CardCopy(Texture& texture) {
    // The texture is attached to a framebuffer of its own and read from there, past any copy that
    // the texture keeps in memory. The context has to be current and the texture already sent.
    // Four bytes a pixel leave no padding between rows, so the pixels can go straight into the
    // image, and the screen's framebuffer is bound again at the end.
    gl::Framebuffer frame;
    glBindFramebuffer(GL_FRAMEBUFFER, frame.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Internals().Object.Name(), 0);
    Image copy(texture.Width(), texture.Height());
    glReadPixels(0, 0, copy.Width, copy.Height, GL_RGBA, GL_UNSIGNED_BYTE, copy.Pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return copy;
}

TEST_F(Drawn, ATextureEditedInPartsReachesTheCardWhole) {
    Texture texture(Image(40, 30, {0, 0, 0, 0}), {.Repeat = false, .Mipmaps = false});
    texture.Preload();
    const auto paint = [&](std::uint8_t step, glm::ivec2 corner, glm::ivec2 size) {
        // Edit is told the rectangle that will change, and only pixels inside it are painted. Part
        // of a rectangle beyond the picture is allowed: the last one below covers 8 by 8 from (36,
        // 26), of which 4 by 4 lie within 40 by 30.
        Image& picture = texture.Edit(corner, size);
        for (int y = std::max(corner.y, 0); y < std::min(corner.y + size.y, picture.Height); ++y)
            for (int x = std::max(corner.x, 0); x < std::min(corner.x + size.x, picture.Width); ++x)
                picture.At(x, y) = {std::uint8_t(x * 6), std::uint8_t(y * 8), step, 255};
    };
    // One rectangle, then two far apart before the next upload, then one hanging over the corner, then the whole.
    paint(1, {3, 4}, {10, 5});
    texture.Preload();
    paint(2, {30, 2}, {4, 20});
    paint(3, {0, 25}, {12, 3});
    texture.Preload();
    paint(4, {36, 26}, {8, 8});
    texture.Preload();
    EXPECT_EQ(CardCopy(texture).Pixels, texture.Pixels().Pixels);

    texture.Edit().At(20, 15) = {9, 9, 9, 9};
    texture.Preload();
    EXPECT_EQ(CardCopy(texture).Pixels, texture.Pixels().Pixels);
}

// As text does when a camera late in the frame shows new words, a change lands in a texture that the frame's earlier
// draws read: they show it as it was, and the later ones as it is, whole, frame after frame.
TEST_F(Drawn, ATextureChangedInPartBetweenTwoCamerasOfAFrameShowsAsItWasThenWholeAsItIs) {
    constexpr Color Blue{0, 0, 1};
    const auto picture =
        std::make_shared<Texture>(Image(8, 8, Pixel::From(Green)), Texture::Options{.Repeat = false, .Mipmaps = false});
    auto surface = Material::Unlit();
    surface->MainTexture = picture;
    AddCard({0, 0, 10}, 40, surface);
    camera.Viewport = {{0, 0}, {0.5f, 1}};
    auto& later = Scene::Create("Later").Add<Camera>();
    later.Depth = 1;
    later.Viewport = {{0.5f, 0}, {0.5f, 1}};
    // Paints the rows from `row` up to four more in the frame's later camera.
    std::optional<std::pair<int, Color>> paint;
    // The callback runs after the first camera has been drawn and before the later one, so the
    // edit falls into the middle of a frame.
    later.BeforeDraw.Subscribe(later, [&](Camera&) {
        if (!paint) return;
        Image& pixels = picture->Edit({0, paint->first}, {8, 4});
        for (int y = paint->first; y < paint->first + 4; ++y)
            for (int x = 0; x < 8; ++x) pixels.At(x, y) = Pixel::From(paint->second);
    });
    // A first frame with nothing to paint puts the green texture on the card. The edits that
    // follow are then changes in part to a texture in use.
    runtime.Capture();
    Image shot;
    const auto at = [&](float x, float y) { return shot.At(int(x * Size), int(y * Size)).ToColor(); };

    paint = {0, Red};
    shot = runtime.Capture();
    EXPECT_EQ(at(0.25f, 0.25f), Green);
    EXPECT_EQ(at(0.25f, 0.75f), Green);
    // Works out from the picture which half holds the texture's first rows, so the test does not
    // depend on the direction in which rows run.
    const float red = at(0.75f, 0.25f) == Red ? 0.25f : 0.75f, other = 1 - red;
    EXPECT_EQ(at(0.75f, red), Red);
    EXPECT_EQ(at(0.75f, other), Green);

    paint = {4, Blue};
    shot = runtime.Capture();
    // The earlier camera now shows the change of the frame before, but not yet this frame's blue.
    // The later one shows both, so the second edit in part has not lost the first.
    EXPECT_EQ(at(0.25f, red), Red);
    EXPECT_EQ(at(0.25f, other), Green);
    EXPECT_EQ(at(0.75f, red), Red);
    EXPECT_EQ(at(0.75f, other), Blue);
}

TEST_F(Drawn, ATextureOfFewerChannelsKeepsTheFirstOnTheCardInWholeAndInParts) {
    // A width of 7 gives rows of 7 or 14 bytes in one or two channels, neither a multiple of 4.
    // OpenGL expects rows aligned to 4 bytes unless told otherwise, and would then shift each row
    // a little further.
    Image painted(7, 5);
    for (int y = 0; y < painted.Height; ++y)
        for (int x = 0; x < painted.Width; ++x) painted.At(x, y) = {std::uint8_t(x * 30), std::uint8_t(y * 50), 77, 9};
    for (const int channels : {1, 2}) {
        Texture texture(painted, {.Repeat = false, .Channels = channels});
        texture.Preload();
        texture.Edit({2, 1}, {3, 3}).At(3, 2) = {200, 100, 5, 5};
        texture.Preload();
        Image expected = texture.Pixels();
        // OpenGL gives 0 for a colour channel that a texture does not have and full alpha, so that
        // is what comes back from the card. The picture in memory still has all four channels.
        for (Pixel& pixel : expected.Pixels) pixel = {pixel.r, channels > 1 ? pixel.g : std::uint8_t(0), 0, 255};
        EXPECT_EQ(CardCopy(texture).Pixels, expected.Pixels) << channels << " channels";
    }
}

TEST(TextureMemory, APictureOnTheCardLeavesMemoryAndComesBackWholeEvenAcrossContexts) {
    Image painted(40, 30);
    for (int y = 0; y < painted.Height; ++y)
        for (int x = 0; x < painted.Width; ++x) painted.At(x, y) = {std::uint8_t(x * 6), std::uint8_t(y * 8), 77, 200};
    const RuntimeOptions offscreen{.Output = RuntimeOptions::Display::Offscreen, .Width = 32, .Height = 32};
    // This picture is loaded before any runtime exists, so it starts out without a graphics
    // context.
    const std::shared_ptr<Texture> fromFile = Texture::Load("icon.png");
    const Image file = Image::Load("icon.png");
    for (const auto& [texture, expected] :
         {std::pair(std::make_shared<Texture>(painted), painted), std::pair(fromFile, file)}) {
        {
            // The block ends the first runtime and its context while the texture lives on. By then
            // the pixels are no longer in memory, so they have to be fetched from the card before
            // the context goes, or the second runtime would have nothing to send.
            Runtime first(offscreen);
            texture->Preload();
            EXPECT_TRUE(texture->Internals().Picture.Pixels.empty()) << "the driver holds the one copy";
            EXPECT_EQ(texture->Width(), expected.Width);
        }
        Runtime second(offscreen);
        texture->Preload();
        EXPECT_EQ(CardCopy(*texture).Pixels, expected.Pixels) << "sent again to a new context";
        EXPECT_TRUE(texture->Internals().Picture.Pixels.empty());
        // Asking for the pixels when only the card holds them reads them back. The check above
        // sees that memory was empty until then.
        EXPECT_EQ(texture->Pixels().Pixels, expected.Pixels) << "read back from the card";
    }

    Runtime third(offscreen);
    Texture edited(painted);
    // An edit changes the rule: the picture stays in memory after it has been sent, since further
    // edits are likely to follow and each would otherwise need a read from the card.
    edited.Edit().At(3, 4) = {1, 2, 3, 4};
    edited.Preload();
    EXPECT_FALSE(edited.Internals().Picture.Pixels.empty()) << "a picture edited in place stays for the next edit";
}

TEST_F(Drawn, DepthResolvesFromTheCockpitToTheHorizon) {
    // The farther card of each pair is drawn last, so it would win a tie.
    for (const auto& [distance, gap] : {std::pair(0.4f, 0.001f), {50000.0f, 20.0f}}) {
        const Vec3 place = Vec3(distance > 1 ? 0.3f : -0.3f, 0, 1) * distance;
        AddCard(place, distance * 0.2f, Material::Unlit(Green));
        // The higher order draws red after green. If depth could not tell the cards apart, red
        // would end up on top.
        AddCard(place + AxisZ * gap, distance * 0.2f, Material::Unlit(Red)).Order = 1;
    }
    EXPECT_EQ(ColorAt(0.24f, 0.5f), Green);
    EXPECT_EQ(ColorAt(0.76f, 0.5f), Green);
}

// Without clip control, across the split between the near range and the far one.
TEST_F(Drawn, SolidsNearByHideTheFarRangeAndGlassNearByBlendsOverIt) {
    // Two cards of 2000 m side by side make a red wall 5 km away behind both of the near cards.
    for (const float side : {-1.0f, 1.0f}) AddCard(Vec3(side * 1000, 0, 5000), 2000, Material::Unlit(Red));
    AddCard({-2, 0, 10}, 3, Material::Unlit(Green));
    AddCard({2, 0, 10}, 3, Material::Translucent("Unlit", Blend::Alpha, Green.WithAlpha(0.5f)));
    EXPECT_EQ(ColorAt(0.33f, 0.5f), Green);
    const Color blended = ColorAt(0.67f, 0.5f);
    // Glass of half opacity shows half of its own green and half of the red behind. Had it been
    // drawn before the far wall, the red would be absent or would cover it.
    EXPECT_NEAR(blended.r, 0.5f, 0.01f);
    EXPECT_NEAR(blended.g, 0.5f, 0.01f);
}

TEST_F(Drawn, BlendsFromFarToNearAndStacksCamerasByDepth) {
    AddCard({0, 0, 5}, 20, Material::Translucent("Unlit", Blend::Alpha, Green));
    // The farther card is added last. Drawn in the order of adding, its red would cover the green;
    // sorted from far to near, green ends on top.
    AddCard({0, 0, 9}, 20, Material::Translucent("Unlit", Blend::Alpha, Red));
    auto& inset = Scene::Create("Inset").Add<Camera>();
    inset.Viewport = {{0, 0}, {0.5f, 0.5f}};
    // With no layers the inset draws no object, but still clears its quarter to its background. At
    // depth 1 that happens after the main camera and leaves black; at -1 the main camera draws
    // over it.
    inset.Layers = 0;
    inset.Depth = 1;
    EXPECT_EQ(ColorAt(0.25f, 0.25f), Black);
    EXPECT_EQ(ColorAt(0.25f, 0.75f), Green);
    inset.Depth = -1;
    EXPECT_EQ(ColorAt(0.25f, 0.25f), Green);
}

TEST_F(Drawn, AGroupThatStandsSmallerThanItsShareOfTheViewIsLeftOut) {
    // A metre-wide card in a group of its own, beside one of the same size that belongs to none.
    SceneObject& group = Scene::Create("Group");
    AddCard({}, 1, Material::Unlit(Green)).Object().SetParent(&group);
    auto& sizes = group.Add<LODGroup>();
    sizes.GatherRenderers();
    ASSERT_EQ(sizes.Renderers.size(), 1u);
    EXPECT_THAT(sizes.LocalBounds.Size(), IsNear(Vec3(1, 1, 0), 0.001f));
    MeshRenderer& loose = AddCard({}, 1, Material::Unlit(Red));

    struct Case {
        float Distance, FieldOfView;
        bool Orthographic;
        float OrthographicSize;
        bool Shown;
    };
    // The share is 1 / (2 distance tan(fov / 2)) in perspective, and 1 / (2 size) from an orthographic camera.
    for (const Case c : {Case{2, 60, false, 0, true}, Case{5, 60, false, 0, false}, Case{5, 20, false, 0, true},
                         Case{50, 60, true, 1, true}, Case{2, 60, true, 5, false}}) {
        camera.FieldOfView = c.FieldOfView;
        camera.Orthographic = c.Orthographic;
        camera.OrthographicSize = c.OrthographicSize;
        // The loose card stands 1 cm behind the group's, and the offsets of 0.2 to either side
        // leave both across the middle of the view. Green there means that the group is drawn;
        // when it is left out, the red behind appears.
        loose.Object().SetPosition({0.2f, 0, c.Distance + 0.01f});
        group.SetPosition({-0.2f, 0, c.Distance});
        // Moving an object between frames would otherwise draw it partway from its last place. The
        // reset makes the jump take effect at once.
        group.ResetInterpolation();
        loose.Object().ResetInterpolation();
        EXPECT_EQ(ColorAt(0.5f, 0.5f), c.Shown ? Green : Red) << c.Distance << " m, " << c.FieldOfView;
    }
}

// A white stripe along a black strip of ground, seen low along it as a runway's centre line is from a final: one
// mipmapped sample blurs it into the black by as much as the pixel reaches along, the footprint's sample keeps it.
TEST_F(Drawn, TheFootprintSampleKeepsAStripeSeenAlongTheGroundSharp) {
    // The stripe takes 32 of 256 columns, an eighth of the width, which is 5 m on the strip of 40
    // m.
    Image stripe(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 112; x < 144; ++x) stripe.At(x, y) = Pixel::From(Color::Grey(1));
    const auto picture = std::make_shared<Texture>(std::move(stripe));
    camera.Object().SetPosition({0, 2, 0});
    camera.Object().LookAt({0, 0, 200});
    SceneObject& ground = Scene::Create("Ground");
    ground.SetPosition({0, 0, 250});
    auto& strip = ground.Add<MeshRenderer>(Shapes::Plane({40, 400}), Material::Lit());
    strip.Surface->MainTexture = picture;
    // How far the brightest pixel of the row that shows the ground 200 m ahead stands above the darkest.
    const auto contrast = [&] {
        const Image shot = runtime.Capture();
        // The camera, 2 m above the ground, looks at this very point. The line of sight falls only
        // 1 m in 100, so a pixel there reaches far along the strip but covers little across it.
        const int row = int(camera.WorldToScreen({0, 0, 200}).y);
        float brightest = 0, darkest = 1;
        for (int x = Size / 4; x < 3 * Size / 4; ++x) {
            const float g = shot.At(x, Size - 1 - row).ToColor().g;
            brightest = std::max(brightest, g), darkest = std::min(darkest, g);
        }
        return brightest - darkest;
    };
    const float plain = contrast();
    strip.Surface->Set("Footprint", 1.0f);
    EXPECT_GT(contrast(), plain + 0.3f) << "plain " << plain << " footprint " << contrast();
}

// From the in-flight map's eye, an orthographic camera 3 km up at a metre a pixel, a lamp's glow keeps to a few
// pixels, where once it grew with the distance as if a pixel were an angle, and covered the view.
TEST_F(Drawn, ALampSeenFromAboveOnAMapGlowsOverAFewPixels) {
    LookDownAsTheMapDoes(camera, Size);
    Scene::Create("Lamps").Add<Halo>().AddLamp({}, Color::Grey(1), 1);
    const Image shot = runtime.Capture();
    int lit = 0;
    // At a metre a pixel a lamp of size 1 should light only a few of the 16,384 pixels. The lower
    // bound rules out a lamp that is not drawn at all.
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) lit += shot.At(x, y).ToColor().g > 0.05f;
    EXPECT_GT(lit, 0);
    EXPECT_LT(lit, 100);
}

TEST_F(Drawn, AMirrorShowsWhatIsAboveItUpsideDown) {
    camera.Object().SetPosition({0, 1, 0});
    camera.MirrorHeight = 0;
    camera.Target = std::make_shared<RenderTexture>(Size, Size);
    AddCard({0, 0, 10}, 8, Material::Unlit(Green));
    // The red card is farther away but drawn later, so it would show if the mirrored view got its
    // depth test the wrong way round.
    AddCard({0, 0, 11}, 8, Material::Unlit(Red)).Order = 1;
    camera.Draw();
    // The card reaches from 4 below the mirror to 4 above it. Only the upper part is reflected,
    // into heights of 0 to -4, which is 1 to 5 below the eye. All of it thus lies in the lower
    // half of the picture, and at 0.6, above the middle, the background is left.
    EXPECT_EQ(camera.Target->Pixels().Sample({0.5f, 0.25f}), Green);
    EXPECT_EQ(camera.Target->Pixels().Sample({0.5f, 0.6f}), Black);
}

// Known as soon as the mirror's draws are handed over, where reading its pixels would wait for them to finish: it holds
// every pixel drawn, and leaves out what lies wholly under the water, which the mirror cuts away.
TEST_F(Drawn, AMirrorsDrawnAreaHoldsAllItDrewAndNothingOfWhatLiesUnderIt) {
    camera.Object().SetPosition({0, 1, 0});
    camera.MirrorHeight = 0;
    // A background of no alpha leaves untouched pixels at four zeros, by which the loop below
    // tells them from drawn ones.
    camera.Background = Color::Grey(0, 0);
    camera.Target = std::make_shared<RenderTexture>(Size, Size);
    // Centred at -6 and 8 high, the card ends 2 below the mirror, so all of it is cut away and no
    // area is left.
    MeshRenderer& under = AddCard({0, -6, 10}, 8, Material::Unlit(Red));
    camera.Draw();
    EXPECT_EQ(camera.Target->DrawnArea(), std::nullopt) << "only what lies under the water";

    AddCard({3, 0, 10}, 4, Material::Unlit(Green));
    under.Object().SetPosition({-3, -6, 10});
    camera.Draw();
    const std::optional<Rect> area = camera.Target->DrawnArea();
    ASSERT_TRUE(area);
    const Image& drawn = camera.Target->Pixels();
    int shown = 0;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            if (drawn.At(x, y) == Pixel{0, 0, 0, 0}) continue;
            ++shown;
            // The area is given in shares of the picture, so the pixel's middle is turned into a
            // share before it is compared.
            EXPECT_TRUE(area->Contains((Vec2(x, y) + 0.5f) / float(Size))) << x << ", " << y;
        }
    EXPECT_GT(shown, 0);
    // The green card covers x from 1 to 5, right of the middle. An area that also took in the card
    // below the mirror, at x from -7 to 1, would start far to the left.
    EXPECT_GT(area->Min.x, 0.45f) << "the card under the water reaches across the left half";
}

// The texture that later draws read is handed what the camera drew in the same frame, and again after each redraw.
TEST_F(Drawn, APictureThatACameraDrawsShowsOnTheScreenInTheSameFrame) {
    auto& painter = Scene::Create("Painter").Add<Camera>();
    painter.Target = std::make_shared<RenderTexture>(Size, Size);
    // The layers keep the two views apart: the painter sees only the painted card, and the main
    // camera only the screen that shows the painter's picture. Green on the screen can then have
    // come only through the texture.
    painter.Layers = MaskOf(1);
    camera.Layers = MaskOf(0);
    MeshRenderer& painted = AddCard({0, 0, 10}, 20, Material::Unlit(Green));
    painted.Object().Layer = 1;
    auto screen = Material::Unlit();
    screen->MainTexture = painter.Target;
    AddCard({0, 0, 10}, 20, screen);

    EXPECT_EQ(ColorAt(0.5f, 0.5f), Green);
    painted.Surface = Material::Unlit(Red);
    EXPECT_EQ(ColorAt(0.5f, 0.5f), Red);
    EXPECT_EQ(painter.Target->Pixels().Sample({0.5f, 0.5f}), Red);
}

TEST_F(Drawn, AProjectorDarkensOnlyItsBoxAndSparesIgnoredLayers) {
    AddCard({0, 0, 10}, 20, Material::Lit());
    const float lit = ColorAt(0.5f, 0.5f).g;
    auto& projector = Scene::Create("Shadow").Add<Projector>();
    projector.Picture = std::make_shared<Texture>(Image(2, 2));
    // The shadow's box is 2 wide and runs along the view's axis, so the middle of the card lies
    // inside it and a point at 0.8 of the width well outside.
    projector.Size = Vec2(2);
    EXPECT_LT(ColorAt(0.5f, 0.5f).g, lit * 0.6f);
    EXPECT_NEAR(ColorAt(0.8f, 0.5f).g, lit, 0.01f);
    projector.IgnoreLayers = MaskOf(0);
    // The card is on layer 0. Once that is ignored the colour has to be exactly as before, not
    // just close.
    EXPECT_EQ(ColorAt(0.5f, 0.5f).g, lit);
}

// The card takes the shadow only over the pixels where the box meets it, far fewer than the box covers on screen.
TEST_F(Drawn, AProjectorSlantingThroughACardDarkensAllOfWhereItMeetsItAndNothingBeside) {
    AddCard({0, 0, 10}, 20, Material::Lit());
    const float lit = ColorAt(0.5f, 0.5f).g;
    SceneObject& source = Scene::Create("Shadow");
    // Turned by 50 degrees, the box's axis runs from (-6, 0, 4) and meets the card's plane at x =
    // -6 + 6 * tan 50°, about 1.15, so the shadow falls slantwise on the card near the middle of
    // the view.
    source.SetPosition({-6, 0, 4});
    source.SetEulerAngles({0, 50, 0});
    auto& projector = source.Add<Projector>();
    projector.Picture = std::make_shared<Texture>(Image(2, 2));
    projector.Size = Vec2(2);
    const Image picture = runtime.Capture();

    int dark = 0, wrong = 0;
    for (int x = 2; x < Size; x += 4)
        for (int y = 2; y < Size; y += 4) {
            // The box is as high above its axis as below, so whether rows run up or down does not matter.
            const Ray ray = camera.ScreenRay({x + 0.5f, y + 0.5f});
            // Follows the pixel's ray to the card's plane at z = 10, then turns that point into
            // the box's own axes, where x and y are the distances from its middle line. This says
            // what each pixel should be without relying on the renderer.
            const Vec3 onCard = ray.Origin + ray.Direction * ((10 - ray.Origin.z) / ray.Direction.z);
            const Vec3 inBox = Inverse(source.Rotation()) * (onCard - source.Position());
            const float across = std::max(std::abs(inBox.x), std::abs(inBox.y));
            const float green = picture.At(x, y).ToColor().g;
            // The box reaches 1 to each side. Pixels within 0.8 have to be dark and those beyond
            // 1.2 unchanged; the band between is not judged, as the edge of the shadow is soft
            // there.
            if (across < 0.8f) dark += 1, wrong += green > lit * 0.7f;
            else if (across > 1.2f) wrong += std::abs(green - lit) > 0.01f;
        }
    EXPECT_GT(dark, 10);
    EXPECT_EQ(wrong, 0);
}

// A shadow's taps are kept to the part of its box that its picture's ink reaches: an ink off the picture's middle, in
// a picture given or drawn by a camera, still darkens all of where it falls, and nothing beside it.
TEST_F(Drawn, AProjectorCastsAllOfAnInkOffItsPicturesMiddleAndNothingElse) {
    const auto given = [] {
        Image image(8, 8, {0, 0, 0, 0});
        // Texels 5 and 6 of 8, over a box 8 wide, cover 1 to 3 from its middle on both axes. The
        // camera's picture made below puts its ink in the same place with a card of size 2 at (2,
        // 2), so one set of checks serves both.
        for (int y = 5; y < 7; ++y)
            for (int x = 5; x < 7; ++x) image.At(x, y) = {0, 0, 0, 255};
        return std::make_shared<Texture>(image, Texture::Options{.Repeat = false, .Mipmaps = false});
    };
    const auto drawn = [] {
        auto& outline = Scene::Create("Outline").Add<Camera>();
        outline.Orthographic = true;
        outline.OrthographicSize = 4;
        outline.Layers = MaskOf(1);
        outline.Background = Color::Grey(0, 0);
        // The override draws every object in this black material, so the picture holds an outline
        // in black on a background without alpha, whatever the card's own surface is.
        outline.Override = Material::Unlit(Black);
        outline.Target = std::make_shared<RenderTexture>(32, 32);
        AddCard({2, 2, 5}, 2, Material::Unlit()).Object().Layer = 1;
        return std::static_pointer_cast<Texture>(outline.Target);
    };
    camera.Layers = MaskOf(0);
    AddCard({0, 0, 10}, 20, Material::Lit());
    const float lit = ColorAt(0.5f, 0.5f).g;
    const auto at = [&](Vec3 point) {
        const Vec3 screen = camera.WorldToScreen(point);
        return ColorAt(screen.x / Size, screen.y / Size).g;
    };
    const std::pair<const char*, std::function<std::shared_ptr<Texture>()>> pictures[] = {{"given", given},
                                                                                          {"drawn", drawn}};
    for (const auto& [name, picture] : pictures) {
        SCOPED_TRACE(name);
        auto& projector = Scene::Create("Shadow").Add<Projector>();
        projector.Picture = picture();
        projector.Size = Vec2(8);
        projector.FarClip = 100;
        EXPECT_LT(at({2, 2, 10}), lit * 0.6f);
        // The three points mirrored from the ink stay exactly as lit as before. A picture turned
        // or mirrored, or a shadow that filled its whole box, would darken at least one of them.
        EXPECT_EQ(at({-2, -2, 10}), lit);
        EXPECT_EQ(at({-2, 2, 10}), lit);
        EXPECT_EQ(at({2, -2, 10}), lit);
        // The projector is taken away before the next picture's turn, and the step of no time lets
        // the removal take effect. Otherwise two shadows would lie on the card at once.
        projector.Object().Destroy();
        runtime.Advance(0);
    }
}

TEST_F(Drawn, ALightWithHardShadowsThrowsItsCastersOutlinesOnTheRestWithinItsDistance) {
    camera.Object().Tag = "MainCamera";
    // The direction points towards the sun, so light travels along (1, 0, 1). The caster at x =
    // -2.5 and z = 5 thus throws its shadow 5 farther on to x = 2.5 on the card at z = 10, seen at
    // about 0.72 of the width.
    Lighting::Current().SunDirection = Normalized(Vec3(-1, 0, -1));
    AddCard({0, 0, 10}, 20, Material::Lit());
    MeshRenderer& caster = AddCard({-2.5f, 0, 5}, 2, Material::Lit());
    caster.Object().Layer = 8;
    auto& sun = Scene::Create("Sun").Add<Light>();
    sun.Casters = MaskOf(8);
    // Compares a point in the shadow's place with one beside it, so the result is 1 without a
    // shadow and 1 less the strength with one, however brightly the card is lit.
    const auto shade = [&] {
        runtime.Advance(0.1f);
        return ColorAt(0.72f, 0.5f).g / ColorAt(0.4f, 0.5f).g;
    };
    const float casterLit = ColorAt(0.07f, 0.5f).g;

    EXPECT_NEAR(shade(), 1, 0.01f) << "no shadows unless asked for";
    sun.shadows = Light::Shadows::Hard;
    EXPECT_NEAR(shade(), 1, 0.01f) << "nor with no distance to throw them within";
    Lighting::Current().ShadowDistance = 20;
    EXPECT_NEAR(shade(), 1 - sun.Strength, 0.05f);
    EXPECT_NEAR(ColorAt(0.07f, 0.5f).g, casterLit, 0.01f) << "a caster does not shade itself";
    // The card stands 10 from the eye, so a distance of 2 ends well before the place where the
    // shadow would fall.
    Lighting::Current().ShadowDistance = 2;
    EXPECT_NEAR(shade(), 1, 0.01f) << "too far from the eye";
    Lighting::Current().ShadowDistance = 20;
    sun.shadows = Light::Shadows::None;
    EXPECT_NEAR(shade(), 1, 0.01f);
}

TEST_F(Drawn, RoughTerrainShowsNoCracksAndFollowsItsField) {
    const auto field = std::make_shared<HeightField>(300, Vec3(6000, 600, 6000));
    for (int z = 0; z < 300; ++z)
        for (int x = 0; x < 300; ++x) field->At(x, z) = 0.5f + 0.3f * Noise::Fractal(Vec2(x, z) / 40.0f, 5);
    auto& terrain = Scene::Create("Ground").Add<Terrain>(field);
    terrain.Layers = {{std::make_shared<Texture>(Image(2, 2, Pixel::From(Green)))}};
    terrain.PixelError = 2;
    Lighting::Current().Fog = false;
    // The ground is green and the background red, so any red pixel is a hole in the ground. The
    // view has to be filled by the terrain for that: its top edge points 15 degrees down, and from
    // 1100 m up it meets height 0 after about 4.1 km, still within the field's 6 km.
    camera.Background = Red;
    camera.FieldOfView = 40;
    camera.Object().SetPosition({3000, 1100, 200});
    camera.Object().SetEulerAngles({35, 0, 0});
    const auto gaps = [&] { return std::ranges::count(runtime.Capture().Pixels, Pixel::From(Red)); };
    EXPECT_EQ(gaps(), 0);

    for (int z = 0; z < 300; ++z)
        for (int x = 0; x < 300; ++x) field->At(x, z) = 0;
    // The heights were written straight into the field, and Touch is what tells those who built
    // something from them that they have changed.
    field->Touch();
    terrain.HiddenBelow = 1;
    // All of the ground is now at 0, below the hidden height of 1, so nothing is drawn and every
    // pixel shows the background.
    EXPECT_EQ(gaps(), Size * Size);
}

TEST_F(Drawn, GroundPaintedOnceLooksAsItsLayersDoInEveryFrame) {
    const auto field = std::make_shared<HeightField>(129, Vec3(2000, 300, 2000));
    for (int z = 0; z < 129; ++z)
        for (int x = 0; x < 129; ++x) field->At(x, z) = 0.3f + 0.2f * Noise::Fractal(Vec2(x, z) / 30.0f, 4);
    auto& terrain = Scene::Create("Ground").Add<Terrain>(field);
    Image checks(8, 8);
    for (int i = 0; i < 64; ++i)
        checks.At(i % 8, i / 8) = Pixel::From((i + i / 8) % 2 ? Color{0.8f, 0.5f, 0.2f} : Green);
    terrain.Layers = {{std::make_shared<Texture>(checks), Vec2(40)},
                      {std::make_shared<Texture>(Image(2, 2, Pixel::From({0.1f, 0.2f, 0.9f}))), Vec2(100)}};
    // The second layer covers the north-east quarter alone, so that a picture turned or mirrored shows.
    SplatMap cover(16, 2);
    for (int z = 0; z < 16; ++z) {
        for (int x = 0; x < 16; ++x) {
            const bool northEast = x >= 8 && z >= 8;
            cover.At(x, z, 0) = !northEast;
            cover.At(x, z, 1) = northEast;
        }
    }
    terrain.SetSplats(cover);
    Lighting::Current().Fog = false;
    camera.Object().SetPosition({1000, 1300, 500});
    camera.Object().SetEulerAngles({60, 0, 0});

    // The first picture is made without painting ahead and serves as the measure. That no bytes
    // are held shows that the switch really turned the baked pictures off.
    terrain.PaintOnce = false;
    const Image everyFrame = runtime.Capture();
    EXPECT_EQ(GroundBake::BytesHeld(), 0u);
    terrain.PaintOnce = true;
    const Image once = runtime.Capture();
    EXPECT_GT(GroundBake::BytesHeld(), 0u);
    // Filtered otherwise, the finest detail may differ; what it shows where must not.
    constexpr int Block = 8;
    // Averages blocks of 8 by 8 pixels, so fine differences in filtering cancel out, while a patch
    // painted in the wrong place or in the wrong colour still shifts a block.
    const auto blockAt = [](const Image& picture, int x, int z) {
        Vec3 sum{};
        for (int i = 0; i < Block * Block; ++i)
            sum += picture.At(x * Block + i % Block, z * Block + i / Block).ToColor().Rgb();
        return sum / float(Block * Block);
    };
    float worst = 0;
    for (int z = 0; z < Size / Block; ++z)
        for (int x = 0; x < Size / Block; ++x)
            worst = std::max(worst, Length(blockAt(once, x, z) - blockAt(everyFrame, x, z)));
    EXPECT_LT(worst, 0.04f);

    // From afar the smaller levels of the same pictures show, and they hold what the largest does.
    camera.Object().SetPosition({1000, 6000, 1000});
    camera.Object().SetEulerAngles({90, 0, 0});
    const Image onceAfar = runtime.Capture();
    terrain.PaintOnce = false;
    const Image everyFrameAfar = runtime.Capture();
    terrain.PaintOnce = true;
    float worstAfar = 0;
    for (int z = 0; z < Size / Block; ++z)
        for (int x = 0; x < Size / Block; ++x)
            worstAfar = std::max(worstAfar, Length(blockAt(onceAfar, x, z) - blockAt(everyFrameAfar, x, z)));
    EXPECT_LT(worstAfar, 0.04f);
    // Two empty pictures would also agree with each other, so the block in the middle has to show
    // some colour.
    EXPECT_GT(Length(blockAt(onceAfar, Size / Block / 2, Size / Block / 2)), 0.1f) << "the ground is in view";

    // New weights make the paint stale, and the frame that makes their maps paints nothing.
    terrain.SetSplats(cover);
    runtime.Capture();
    EXPECT_EQ(GroundBake::BytesHeld(), 0u);
    runtime.Capture();
    EXPECT_GT(GroundBake::BytesHeld(), 0u);
    Scene::Find("Ground")->Destroy();
    // Destroying the object alone does not free the pictures yet; the step after it lets the
    // removal take effect, and the bytes go back to 0.
    runtime.Advance(0.1f);
    EXPECT_EQ(GroundBake::BytesHeld(), 0u) << "the pictures go with their terrain";
}

TEST_F(Drawn, GroundLongOutOfViewIsDrawnAsBeforeWhenItComesBack) {
    const auto field = std::make_shared<HeightField>(129, Vec3(2000, 300, 2000));
    for (int z = 0; z < 129; ++z)
        for (int x = 0; x < 129; ++x) field->At(x, z) = 0.3f + 0.2f * Noise::Fractal(Vec2(x, z) / 30.0f, 4);
    auto& terrain = Scene::Create("Ground").Add<Terrain>(field);
    terrain.Layers = {{std::make_shared<Texture>(Image(2, 2, Pixel::From({0.8f, 0.5f, 0.2f}))), Vec2(40)}};
    Lighting::Current().Fog = false;
    camera.Object().SetPosition({1000, 1300, 500});
    camera.Object().SetEulerAngles({60, 0, 0});
    // Several frames are drawn first so that the ground is painted and settled before the picture
    // to compare with is taken.
    for (int frame = 0; frame < 3; ++frame) runtime.Capture();
    const Image before = runtime.Capture();

    // Looking up at the sky long enough for what drew the ground to be let go.
    camera.Object().SetEulerAngles({-60, 0, 0});
    for (int frame = 0; frame < 300; ++frame) runtime.Capture();
    camera.Object().SetEulerAngles({60, 0, 0});
    runtime.Capture();
    // One frame is allowed for making the ground again. The next has to match the earlier picture
    // in every pixel, so nothing may be made differently the second time.
    EXPECT_EQ(runtime.Capture().Pixels, before.Pixels);
}

TEST_F(Drawn, GroundPaintedInTheLastFramesKeepsItsPicturesWhenTheBudgetIsFull) {
    // Of the largest size, enough to fill the budget, all painted in one frame.
    constexpr int Side = 512;
    Material painter{.Shader = "Terrain"};
    painter.Set("Baking", 1.0f);
    std::vector<std::unique_ptr<GroundBake>> bakes;
    runtime.Capture();
    // The cost of one picture is not known beforehand. Starting from the whole budget lets the
    // loop run once if nothing is held; from then on it uses the bytes that the last picture
    // really added, and it stops when another would not fit.
    std::size_t each = GroundBake::Budget;
    while (GroundBake::BytesHeld() + each <= GroundBake::Budget) {
        const std::size_t before = GroundBake::BytesHeld();
        bakes.push_back(std::make_unique<GroundBake>(Side));
        bakes.back()->Paint(Shapes::Quad(Vec2(2)), painter, Mat4(1));
        each = GroundBake::BytesHeld() - before;
    }
    ASSERT_GT(bakes.size(), 1u);
    const auto allHeld = [&] { return std::ranges::all_of(bakes, &GroundBake::IsHeld); };

    // Still in view, they stay, and what would push them out waits.
    for (std::uint64_t frame = 1; frame < GroundBake::KeptFrames; ++frame) {
        runtime.Capture();
        // Asking for a picture's surface counts as drawing it in this frame. All but the first are
        // kept fresh in this way, while the first grows older with every capture.
        for (std::size_t i = 1; i < bakes.size(); ++i) bakes[i]->Surface(false);
        EXPECT_FALSE(GroundBake::MayPaint(Side)) << frame;
        EXPECT_TRUE(allHeld());
    }
    // Once the first has been out of view so long, it makes room; those still drawn stay.
    runtime.Capture();
    // The question is not without effect: MayPaint lets go of a picture that has been out of use
    // long enough to make room. That is why the first one is no longer held afterwards.
    EXPECT_TRUE(GroundBake::MayPaint(Side));
    EXPECT_FALSE(bakes.front()->IsHeld());
    EXPECT_TRUE(std::all_of(bakes.begin() + 1, bakes.end(), [](const auto& bake) { return bake->IsHeld(); }));
}

TEST_F(Drawn, SteepGroundPaintedOnItsChartKeepsTheStrataOfItsFaces) {
    // A wall 1500 m high over 200 m of run, facing south, under a layer of level stripes 60 m wide.
    const auto field = std::make_shared<HeightField>(65, Vec3(640, 1500, 640));
    // The height rises from 0 to 1 between samples 22 and 42, which is 200 m of run for 1500 m of
    // height. The clamp keeps the ground before and behind the wall level.
    for (int z = 0; z < 65; ++z)
        for (int x = 0; x < 65; ++x) field->At(x, z) = std::clamp(float(z - 22) / 20.0f, 0.0f, 1.0f);
    auto& terrain = Scene::Create("Cliffs").Add<Terrain>(field);
    Image stripes(2, 8);
    for (int i = 0; i < 16; ++i) stripes.At(i % 2, i / 2) = Pixel::From(i / 2 % 2 ? Color{0.8f, 0.5f, 0.2f} : Green);
    terrain.Layers = {{std::make_shared<Texture>(stripes), Vec2(100, 240), {}, 0, true}};
    Lighting::Current().Fog = false;
    camera.FieldOfView = 50;
    camera.Object().SetPosition({320, 700, -1200});

    terrain.PaintOnce = false;
    const Image everyFrame = runtime.Capture();
    terrain.PaintOnce = true;
    // Painting does not have to be done within the first frame after the switch, so a few pass
    // before the picture is taken. The check on the bytes held then makes sure that it shows
    // painted ground.
    for (int frame = 0; frame < 3; ++frame) runtime.Capture();
    EXPECT_GT(GroundBake::BytesHeld(), 0u);
    const Image once = runtime.Capture();
    // Down the middle of the wall, the stripes stand out about as sharply as the layers draw them; seen from above,
    // each texel would run down a good part of one.
    const auto contrast = [](const Image& picture) {
        float sum = 0;
        for (int y = Size / 4; y < 3 * Size / 4; ++y)
            sum += Length(picture.At(Size / 2, y + 1).ToColor().Rgb() - picture.At(Size / 2, y).ToColor().Rgb());
        return sum;
    };
    EXPECT_GT(contrast(everyFrame), 2.0f) << "the wall shows its stripes";
    EXPECT_GT(contrast(once), 0.5f * contrast(everyFrame));
}

TEST_F(Drawn, SnowLiesOnGentleGroundAboveItsLineAndSlidesOffSteepFaces) {
    // Far above the snow line: level ground to the west, and to the east ridges whose faces slope at 35°.
    constexpr int Samples = 129;
    constexpr float Width = 2000, Height = 2000, Cell = Width / (Samples - 1), Period = 16;
    const auto field = std::make_shared<HeightField>(Samples, Vec3(Width, Height, Width));
    for (int z = 0; z < Samples; ++z) {
        // The remainder makes a zigzag of 16 samples: 8 cells down and 8 up. Each cell of 15.625 m
        // changes the height by 0.7 of its width, the tangent of 35 degrees, which makes the
        // crests 87.5 m high.
        const float ridge = std::abs(std::fmod(float(z), Period) - Period / 2) * Cell * 0.7f;
        for (int x = 0; x < Samples; ++x) field->At(x, z) = (1200 + (x >= Samples / 2 ? ridge : 0)) / Height;
    }
    auto& terrain = Scene::Create("Ground").Add<Terrain>(field);
    terrain.Layers = {{std::make_shared<Texture>(Image(2, 2, Pixel::From({0.45f, 0.3f, 0.15f}))), Vec2(40)}};
    terrain.SnowLine = 200;
    Lighting::Current().Fog = false;
    camera.FieldOfView = 30;
    // From 5000 m the ground at 1200 m is 3800 m away, and half of the field of 30 degrees covers
    // 3800 * tan 15°, about 1018 m. The ground, 1000 m to each side of the middle, so fills the
    // picture almost exactly.
    camera.Object().SetPosition({Width / 2, 5000, Width / 2});
    camera.Object().SetEulerAngles({90, 0, 0});

    const Image picture = runtime.Capture();
    // Snow is as blue as it is red; the rock is far redder.
    const auto snowyShare = [&](int firstColumn) {
        int snowy = 0;
        for (int y = Size / 8; y < 7 * Size / 8; ++y) {
            for (int x = firstColumn + Size / 16; x < firstColumn + 7 * Size / 16; ++x) {
                const Color color = picture.At(x, y).ToColor();
                // The rock has a blue of 0.15 to a red of 0.45, a third, far below the limit of
                // 0.75. As both are compared within one pixel, the brightness of the light matters
                // little.
                snowy += color.b > 0.75f * color.r;
            }
        }
        // The rows counted are three quarters of the picture's height, the columns three eighths of its width.
        return float(snowy) / (0.75f * float(Size) * 0.375f * float(Size));
    };
    // Each half is measured with a margin that keeps the border between the two kinds of ground
    // out. Taking the larger and the smaller share frees the test from knowing which side of the
    // picture is east.
    const float left = snowyShare(0), right = snowyShare(Size / 2);
    EXPECT_GT(std::max(left, right), 0.9f) << "the level ground is under snow";
    EXPECT_LT(std::min(left, right), 0.35f) << "the steep faces are bare, but for their crests and feet";
}

TEST(SurfaceChartTest, ItKeepsTexelsSquareOnTheFacesOfCliffsOfEveryBearing) {
    HeightField field(65, Vec3(640, 250, 640));
    const Vec2 middle(320);
    for (const float bearing : {0.0f, 30.0f, 45.0f, 90.0f, 125.0f}) {
        SCOPED_TRACE(bearing);
        // Falling 250 m over 50 m of run across the middle, so five times as steep as level.
        const Vec2 fall(std::cos(glm::radians(bearing)), std::sin(glm::radians(bearing)));
        for (int z = 0; z < 65; ++z)
            for (int x = 0; x < 65; ++x)
                field.At(x, z) = std::clamp(0.5f + Dot(Vec2(x, z) * 10.0f - middle, fall) / 50.0f, 0.0f, 1.0f);
        // The chart covers samples 16 to 48 on both axes, with the cliff running through its
        // middle at sample 32.
        const SurfaceChart chart(field, {16, 16}, {48, 48}, 1, true);

        const Vec2 across(-fall.y, fall.x);
        const auto charted = [&](Vec2 step) { return Length(chart.At(middle + step) - chart.At(middle)); };
        // A metre of plan down the face is five metres of its surface.
        const float ratio = charted(fall) / (std::sqrt(26.0f) * charted(across));
        EXPECT_NEAR(ratio, 1, 0.2f);

        // No triangle of the grid turns over.
        const auto place = [](int x, int z) { return Vec2(x, z) * 10.0f; };
        for (int z = 16; z < 48; ++z) {
            for (int x = 16; x < 48; ++x) {
                // These are the corners of one cell, split into the triangles a, b, c and c, b, d.
                // A cross product of the same sign for all of them means that none is flipped, so
                // no two places next to each other fold onto one spot.
                const Vec2 a = chart.At(place(x, z)), b = chart.At(place(x, z + 1)), c = chart.At(place(x + 1, z));
                const Vec2 d = chart.At(place(x + 1, z + 1));
                ASSERT_LT((b - a).x * (c - a).y - (b - a).y * (c - a).x, 0) << x << ", " << z;
                ASSERT_LT((b - c).x * (d - c).y - (b - c).y * (d - c).x, 0) << x << ", " << z;
            }
        }
    }
    const SurfaceChart plan(field, {16, 16}, {48, 48}, 1, false);
    // Without steepening, the chart is the plan itself: (160, 480) is sample (16, 48), the corner
    // with the lowest x and the highest z, and so lands on (0, 1).
    EXPECT_THAT(plan.At({160, 480}), IsNear(Vec2(0, 1), 1e-5f));
}

TEST_F(Drawn, PaintedGroundLetsGoOfWhatWasDrawnLongestAgoToStayWithinItsBudget) {
    constexpr int Side = 256;
    // An empty mesh is enough here, since the test looks at the memory held and at the order in
    // which it is given up, and not at what is painted.
    const Mesh nothing;
    const Material painter{.Shader = "Unlit"};
    std::vector<std::unique_ptr<GroundBake>> bakes;
    const auto paint = [&] {
        // The answer is no when this frame's share of painting is used up or when no room can be
        // made. Both loops below run until then.
        if (!GroundBake::MayPaint(Side)) return false;
        bakes.push_back(std::make_unique<GroundBake>(Side));
        bakes.back()->Paint(nothing, painter, Mat4(1));
        return true;
    };
    const auto held = [&] { return std::ranges::count_if(bakes, [](const auto& bake) { return bake->IsHeld(); }); };

    runtime.Capture();
    int inOneFrame = 0;
    while (paint()) ++inOneFrame;
    // One frame may paint only so many pixels. At 256 by 256 each picture takes 65,536 of them,
    // and painting goes on until the next would exceed the limit.
    EXPECT_EQ(inOneFrame, GroundBake::PixelsAFrame / (Side * Side));
    // Goes on frame after frame until a picture has been let go, which shows as fewer held than
    // made. The objects themselves stay in the list, so the test can ask each of them whether it
    // still has its picture.
    while (held() == std::ssize(bakes)) {
        runtime.Capture();
        while (paint()) {
        }
    }
    EXPECT_LE(GroundBake::BytesHeld(), GroundBake::Budget);
    EXPECT_FALSE(bakes.front()->IsHeld()) << "the first painted goes first";
    EXPECT_TRUE(bakes.back()->IsHeld());

    // What was drawn in this frame stays, even when nothing more then fits.
    runtime.Capture();
    // Every held picture is used in this frame, so none may be given up. MayPaint has to refuse
    // and must not free anything on the way.
    for (const auto& bake : bakes)
        if (bake->IsHeld()) bake->Surface(false);
    const auto before = held();
    EXPECT_FALSE(GroundBake::MayPaint(Side));
    EXPECT_EQ(held(), before);
    bakes.clear();
    EXPECT_EQ(GroundBake::BytesHeld(), 0u);
}

/// A card that watches whether it shows.
class WatchedCard : public Renderer {
public:
    Sighting Watch;
    void Submit(DrawList& list) override { list.Add(shape, *surface, Object().Drawn(), 0, &Watch); }

private:
    Mesh shape = Shapes::Quad(Vec2(2));
    std::shared_ptr<Material> surface = Material::Unlit(Red);
};

TEST_F(Drawn, ASightingLearnsAFrameLateWhetherItsMeshShowed) {
    Scene::Create("Watched").SetPosition({0, 0, 10});
    Sighting& watch = Scene::Find("Watched")->Add<WatchedCard>().Watch;
    // Before anything has been drawn the answer is yes, so an object is not taken for hidden just
    // because nobody has looked yet.
    EXPECT_TRUE(watch.Seen());
    SceneObject& wall = AddCard({0, 0, 5}, 20, Material::Unlit(Green)).Object();
    runtime.Capture();
    EXPECT_FALSE(watch.Seen());
    // Asking a second time gives the same answer, so reading it does not use it up.
    EXPECT_FALSE(watch.Seen());
    wall.SetPosition({0, 0, 15});
    runtime.Capture();
    EXPECT_TRUE(watch.Seen());

    // Of two draws in one frame, one that shows is enough: here the second camera's, from behind the wall.
    wall.SetPosition({0, 0, 5});
    auto& second = Scene::Create("Second").Add<Camera>();
    // From z = 6 the second camera is past the wall at 5 and looks straight at the card at 10.
    // While its layers are 0 it draws nothing, and the first camera's hidden draw decides alone.
    second.Object().SetPosition({0, 0, 6});
    second.Depth = 1;
    second.Layers = 0;
    runtime.Capture();
    EXPECT_FALSE(watch.Seen());
    second.Layers = AllLayers;
    runtime.Capture();
    EXPECT_TRUE(watch.Seen());
}

// As a cockpit's camera over the world's: what its solid surfaces will cover, the camera beneath leaves unshaded.
TEST_F(Drawn, ACameraThatClearsOnlyDepthOverAnotherHidesFromItWhatItsSolidsCover) {
    Scene::Create("Watched").SetPosition({0, 0, 10});
    Sighting& watch = Scene::Find("Watched")->Add<WatchedCard>().Watch;
    camera.Layers = MaskOf(0);
    auto& cockpit = Scene::Create("Cockpit").Add<Camera>();
    cockpit.Depth = 1;
    // The cockpit's camera keeps the colours drawn beneath it and clears only the depth, so its
    // panel lies over the world whatever the distances are.
    cockpit.Clearing = Camera::Clear::DepthOnly;
    cockpit.Layers = MaskOf(1);
    cockpit.NearClip = 0.05f;
    cockpit.FarClip = 20;
    SceneObject& panel = AddCard({0, 0, 1}, 1, Material::Unlit(Green)).Object();
    panel.Layer = 1;
    runtime.Capture();
    // Seen from the origin, the panel is 1 wide at a distance of 1 and the card behind it 2 wide
    // at 10, so the panel covers all of the card. The lower camera is drawn first, yet has to know
    // already what will lie over it.
    EXPECT_FALSE(watch.Seen());
    EXPECT_EQ(ColorAt(0.5f, 0.5f), Green);

    // Behind the eye the panel covers nothing, so the card has to be shaded again at once, in the
    // very next frame.
    panel.SetPosition({0, 0, -1});
    runtime.Capture();
    EXPECT_TRUE(watch.Seen());
    EXPECT_EQ(ColorAt(0.5f, 0.5f), Red);
}

} // namespace
} // namespace torvane

/*
 * Builds airport ground, buildings and layouts from small hand-made inputs and checks the
 * resulting geometry by counts and areas. Zones are added to a MeshHelper one after another, each
 * clipped by the area already covered, so several tests compare the summed area of the triangles
 * with the area that should be paved: an overlap would make the sum too large. Others cover
 * designators, taxiway bends, the base's skirt and rim, building codes, vertex welding and the
 * filling of a layout from its designer. Those that create scene objects run on GameTest and
 * destroy their root at the end.
 */
#include "airports/KAirportCompactDatabase.h"
#include "airports/KAirportDesigner.h"
#include "airports/KAirportDesignerBuilding.h"
#include "airports/KAirportDesigner_AirportMeshZone.h"
#include "airports/RuntimeAirportGenerator.h"
#include "airports/RunwayGenerator.h"
#include "engine/core/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/meshes/MeshHelper.h"
#include "support/GameTest.h"

#include <numeric>
#include <utility>

namespace torvane {
namespace {

using Zone = KAirportDesigner_AirportMeshZone;
using Pivot = Zone::PivotEnum;

// Without `low` and `high` the designators stay empty, and Build_Runways then derives them from
// the heading.
KAirportDesignerRunway Runway(float length, float width, float heading = 0, std::string low = "",
                              std::string high = "") {
    return {.lenght = length,
            .width = width,
            .orientation = heading,
            .low_Ident = std::move(low),
            .high_Ident = std::move(high)};
}

/// The area that the zones of some runways draw, from the vertices that they add.
int TrianglesOf(std::vector<KAirportDesignerRunway> runways) {
    // Counts triangles, at three indices each. The runways come by value because Build_Runways may
    // write designators into them.
    MeshHelper mesh;
    RuntimeAirportGenerator::Build_Runways(runways, mesh);
    return int(mesh.triangles.size() / 3);
}

TEST(Clipping, ZonesCutAwayWhatIsCoveredAndKeepTheirTexture) {
    const KAirportDesignerRunway runway = Runway(1000, 20);
    const Zone zone(runway, Pivot::BottomLeft, 0, 0, 20, 36, Zone::TextureZone::Taxi, 0);
    Zone textured = zone;
    textured.SetTexture({0, 0}, {1, 1});

    // Nothing covered: drawn whole, and the area is exactly the quad.
    MeshHelper whole;
    // The result is the area covered once this zone is added; with nothing covered before, that is
    // the zone's own 720 square metres.
    const auto area = textured.AddToMesh(whole, ClipPaths());
    EXPECT_NEAR(area->Area(), 20 * 36, 0.01);

    // Covered over its left 7 m: one piece 13 m wide, whose coordinates at the cut are the quad's there.
    const Zone cover(runway, Pivot::BottomLeft, -5, -5, 12, 50, Zone::TextureZone::Taxi, 0);
    // From -5 and 12 wide, the cover reaches 7 m across the zone; from -5 and 50 long, it reaches
    // 45 m, past the zone's 36, so the cut is one straight line.
    const ClipPaths covered(std::vector<Vec3>(cover.vertexs.begin(), cover.vertexs.end()));
    MeshHelper cut;
    textured.AddToMesh(cut, covered);
    ASSERT_FALSE(cut.vertex.empty());
    float least = INFINITY;
    for (std::size_t i = 0; i < cut.vertex.size(); ++i) {
        // Measured from the zone's own first corner, since the vertices are placed relative to the
        // runway. At the cut the coordinate must be 7 / 20 = 0.35; a piece textured afresh would
        // start at 0 and squeeze the picture.
        const float x = cut.vertex[i].x - zone.vertexs[0].x;
        least = std::min(least, x);
        EXPECT_NEAR(cut.uvs[i].x, x / 20, 1e-3) << i;
    }
    EXPECT_NEAR(least, 7, 1e-3);

    // Wholly covered: nothing drawn, the area unchanged.
    MeshHelper none;
    const auto unchanged = textured.AddToMesh(none, area);
    EXPECT_TRUE(none.vertex.empty());
    EXPECT_NEAR(unchanged->Area(), area->Area(), 0.01);
}

TEST(Clipping, SnapsToMillimetresTowardsZero) {
    // In millimetres these are 0.4 and -0.4. Both must give 0, where rounding down would turn the
    // second into -1. The height of 7 is dropped.
    for (const float x : {0.0004f, -0.0004f}) EXPECT_EQ(ClipPath::Snap({x, 7, x}), (IntPoint{0, 0}));
    // 1234.5 mm loses its fraction on either side of zero, and the height comes back as 0 whatever
    // went in.
    EXPECT_EQ(ClipPath({{1.2345f, 5, -1.2345f}}).ToVector3List()[0], Vec3(1.234f, 0, -1.234f));
}

TEST(Runways, WidthClassesAndShoulders) {
    struct Case {
        float Width, Drawn, Border;
    };
    // The drawn width can be above or below the real one: 40 is drawn as 45, but 75 as 60. The
    // border does not follow from the drawn width alone, as 75 and 52 are both drawn 60 wide yet
    // have borders of 7.5 and 6.
    for (const Case c : {Case{18.5f, 18, 1}, {40, 45, 5}, {75, 60, 7.5f}, {52, 60, 6}}) {
        const KAirportDesignerRunway runway = Runway(2000, c.Width);
        EXPECT_EQ(runway.NormalizedWidth(), c.Drawn) << c.Width;
        EXPECT_EQ(runway.Border(), c.Border) << c.Width;
    }
}

TEST(Runways, DerivedDesignatorsLieBetweenOneAndThirtySix) {
    struct Case {
        float Heading;
        std::string Low, High;
    };
    // The heading is divided by ten and rounded, and 0 becomes 36: 2 gives 0.2, so 36. 185 gives
    // 18.5, which rounds up to 19, and its opposite is 19 + 18 - 36 = 1.
    for (const Case& c :
         {Case{92, "9", "27"}, {2, "36", "18"}, {358, "36", "18"}, {-3, "36", "18"}, {185, "19", "1"}}) {
        std::vector runways = {Runway(2000, 45, c.Heading)};
        MeshHelper mesh;
        // Writes the derived designators back into `runways`, which is why the checks below read
        // them from there.
        RuntimeAirportGenerator::Build_Runways(runways, mesh);
        EXPECT_EQ(runways[0].low_Ident, c.Low) << c.Heading;
        EXPECT_EQ(runways[0].high_Ident, c.High) << c.Heading;
    }
}

// The compared lengths lie one metre apart at each threshold and the designators are fixed, so a
// change in the count can come only from the length.
TEST(Runways, MarkingsFollowTheLength) {
    // Rows of touch-down marks appear at 1521 m and grow to five; the aim point needs more than 1000 m.
    EXPECT_EQ(TrianglesOf({Runway(1000, 45, 0, "18", "36")}), TrianglesOf({Runway(999, 45, 0, "18", "36")}));
    EXPECT_GT(TrianglesOf({Runway(1001, 45, 0, "18", "36")}), TrianglesOf({Runway(1000, 45, 0, "18", "36")}));
    EXPECT_GT(TrianglesOf({Runway(1521, 45, 0, "18", "36")}), TrianglesOf({Runway(1520, 45, 0, "18", "36")}));
    EXPECT_GT(TrianglesOf({Runway(2436, 45, 0, "18", "36")}), TrianglesOf({Runway(2435, 45, 0, "18", "36")}));
    // A designator that is no number draws no digits, only its letter.
    EXPECT_EQ(TrianglesOf({Runway(2000, 45, 0, "X9", "36")}),
              TrianglesOf({Runway(2000, 45, 0, "", "36")}) * 0 + TrianglesOf({Runway(2000, 45, 0, "Q", "36")}));
}

TEST(Runways, TheFirstRunwayRunsWholeThroughACrossing) {
    const std::vector<KAirportDesignerRunway> crossing = {Runway(3000, 45, 0, "18", "36"),
                                                          Runway(3000, 45, 90, "27", "09")};
    MeshHelper both, first;
    // A copy, because Build_Runways takes its runways to be changed and `crossing` is needed again
    // below.
    auto runways = crossing;
    const ClipPaths all = RuntimeAirportGenerator::Build_Runways(runways, both);
    std::vector one = {crossing[0]};
    const ClipPaths alone = RuntimeAirportGenerator::Build_Runways(one, first);
    // Together they cover two runways and shoulders less the square where they cross.
    EXPECT_NEAR(all.Area(), 2 * alone.Area() - 55 * 55, 5);
    // No triangle of the mesh lies over another: the drawn area equals the covered one.
    double drawn = 0;
    for (std::size_t t = 0; t < both.triangles.size(); t += 3) {
        const Vec3 a = both.vertex[both.triangles[t]], b = both.vertex[both.triangles[t + 1]],
                   c = both.vertex[both.triangles[t + 2]];
        // The cross product's length is the area of the parallelogram on two sides, so half of it
        // is the triangle. Being a length it ignores winding, and overlapping triangles cannot
        // cancel out.
        drawn += Length(Cross(b - a, c - a)) / 2;
    }
    EXPECT_NEAR(drawn, all.Area(), 5);
}

TEST(Taxiways, BendsAreCutBackAndShortLegsPreventIt) {
    KAirportDesignerTaxi taxi{.taxiType = KAirportDesignerTaxiTypeEnum::Join, .width = 20};
    taxi.path = {{0, 0, -1000}, {0, 0, 0}, {1000, 0, 0}};
    // A negative last argument keeps the taxiway's own width of 20; a positive one, such as the
    // 1.5 below, replaces it.
    const auto smooth = KAirportDesignerTaxi::QualityPath(taxi, 170, -1);
    EXPECT_GT(smooth.path.size(), 3u);
    EXPECT_EQ(smooth.width, 20);
    EXPECT_EQ(KAirportDesignerTaxi::QualityPath(taxi, 170, 1.5f).width, 1.5f);
    // The first cut lies 320 m along each leg from the corner, and later ones farther out.
    EXPECT_NEAR(smooth.path[1].x, 0, 1e-3);
    EXPECT_GE(Length(smooth.path[1]), 320);
    // The single corner turned by 90 degrees; after the cuts, each bend that is left must turn by
    // less than half of that.
    for (std::size_t i = 1; i + 1 < smooth.path.size(); ++i)
        EXPECT_LT(AngleBetween(smooth.path[i] - smooth.path[i - 1], smooth.path[i + 1] - smooth.path[i]), 45) << i;

    // The first leg is only 30 m long, too short for a cut 320 m from the corner, so the path
    // keeps its three points.
    taxi.path = {{0, 0, -30}, {0, 0, 0}, {1000, 0, 0}};
    EXPECT_EQ(KAirportDesignerTaxi::QualityPath(taxi, 170, -1).path.size(), 3u);
    // Three points make two legs, and each leg gives a path of its own.
    EXPECT_EQ(taxi.GetPaths(170, -1).size(), 2u);
    // Given a path but neither type nor width, a taxiway yields no paths at all.
    EXPECT_TRUE(KAirportDesignerTaxi{.path = taxi.path}.GetPaths(170, -1).empty());
}

// The skirt hangs 32 m from the base's rim, closed round, and is lit as the ground it carries down, whichever way
// it is wound.
TEST(Base, TheSkirtHangsFromTheRimAndIsLitAsTheGround) {
    std::vector<float> facings;
    for (const bool inverted : {false, true}) {
        KAirportCompactDefinition layout{.AirportBaseIs3d_InvertCulling = inverted};
        layout.basePoints = {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}};
        Mesh skirt;
        RuntimeAirportGenerator::BuildSkirt(skirt, layout);
        // Each of the four corners gives a top and a bottom vertex, and the first pair is repeated
        // to close the ring: 2 * (4 + 1) = 10. The last vertex is therefore the bottom one under
        // the first corner.
        ASSERT_EQ(skirt.Positions.size(), 10u);
        EXPECT_EQ(skirt.Indices.size(), 8u * 3);
        EXPECT_EQ(skirt.Positions[9], Vec3(0, -32, 0));
        for (const Vec3 normal : skirt.Normals) EXPECT_EQ(normal, AxisY);
        // The normal of the first triangle, which hangs from the side along x and so faces along
        // z, one way or the other.
        const Vec3 facing = Cross(skirt.Positions[skirt.Indices[1]] - skirt.Positions[skirt.Indices[0]],
                                  skirt.Positions[skirt.Indices[2]] - skirt.Positions[skirt.Indices[0]]);
        facings.push_back(facing.z);
    }
    // A negative product means that the two signs differ, without fixing which winding faces
    // outwards.
    EXPECT_LT(facings[0] * facings[1], 0) << "the inverted skirt faces the other way";
}

// The rim lies outside the base, whichever way its outline runs: opaque on the outline, clear `width` beyond it, and
// no farther than the mitre's limit at a sharp corner.
TEST(Base, TheRimFadesOutwardsFromTheOutline) {
    const std::vector<Vec3> square = {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}};
    // The corner at x = 400 is so sharp that a full mitre of a 50 m rim would reach about 400 m;
    // this is the outline that needs the limit.
    const std::vector<Vec3> spike = {{0, 0, 0}, {400, 0, 50}, {0, 0, 100}};
    for (const auto& outline : {square, std::vector<Vec3>(square.rbegin(), square.rend()), spike}) {
        KAirportCompactDefinition layout;
        layout.basePoints = outline;
        Mesh rim;
        RuntimeAirportGenerator::BuildRim(rim, layout, 50);
        // One pair of vertices for each corner and the first pair again to close the ring, with
        // two triangles for each side.
        ASSERT_EQ(rim.Positions.size(), 2 * (outline.size() + 1));
        EXPECT_EQ(rim.Indices.size(), 6 * outline.size());
        // The mean of the corners lies inside these convex outlines, so a vertex farther from it
        // than its partner on the outline lies outside.
        const Vec2 middle = std::accumulate(outline.begin(), outline.end(), Vec2(0),
                                            [](Vec2 sum, Vec3 p) { return sum + Horizontal(p); }) /
                            float(outline.size());
        // Vertices come in pairs, the one on the outline first and its outer partner next, hence
        // the step of two.
        for (std::size_t k = 0; k < rim.Positions.size(); k += 2) {
            const Vec2 edge = Horizontal(rim.Positions[k]), out = Horizontal(rim.Positions[k + 1]);
            EXPECT_EQ(rim.Colors[k].a, 1);
            EXPECT_EQ(rim.Colors[k + 1].a, 0);
            EXPECT_GT(Distance(out, middle), Distance(edge, middle)) << k << " lies inside";
            EXPECT_GE(Distance(out, edge), 49.9f) << k;
            // The limit is twice the width of 50. A square's corner needs only 50 * 1.414, about
            // 71 m, and stays below it.
            EXPECT_LE(Distance(out, edge), 100.1f) << k;
        }
    }
}

TEST(Buildings, TerminalsStackTheirParts) {
    const auto building = KAirportDesignerBuilding::DecodeByString("STDB_0_8_11_5_4");
    ASSERT_TRUE(building);
    using Parts = std::vector<std::pair<std::string, int>>;
    // The number beside each part is its storey. The cap shares storey 2 with the first floor_l_5
    // and so takes up none of its own, and the roof stands on storey 5, above the floors at 2, 3
    // and 4.
    EXPECT_EQ(building->Parts(), (Parts{{"gfloor_ret_2", 0},
                                        {"floor_ret_2", 1},
                                        {"cap_ret_3", 2},
                                        {"floor_l_5", 2},
                                        {"floor_l_5", 3},
                                        {"floor_l_5", 4},
                                        {"roof_l_5", 5}}));
    // No ground storey under a bridge, and a plain floor where the pattern leaves the ground floor out.
    EXPECT_EQ(KAirportDesignerBuilding::DecodeByString("STDB_0_11_1_2_0")->Parts().front(),
              (std::pair<std::string, int>{"floor_pass_2", 1}));
    EXPECT_EQ(KAirportDesignerBuilding::DecodeByString("STDB_0_0_10_3_0")->Parts().front(),
              (std::pair<std::string, int>{"floor_ret_4", 0}));
    EXPECT_EQ(KAirportDesignerBuilding::DecodeByString("STDB_0_12_0_2_0")->Height(), 18);
    // Out of range: logged, and nothing built.
    EXPECT_TRUE(KAirportDesignerBuilding::DecodeByString("STDB_0_40_0_2_0")->Parts().empty());
    // Another kind of code, or a field that is no number, gives no building at all, unlike the
    // figure out of range above, which still decodes but has no parts.
    EXPECT_FALSE(KAirportDesignerBuilding::DecodeByString("TWR_3"));
    EXPECT_FALSE(KAirportDesignerBuilding::DecodeByString("STDB_0_x_0_2_0"));

    KAirportDesignerBuilding wrapping;
    // The shape wraps round at both ends of 0 to 12, whereas the floor number below stops at its
    // upper end of 10.
    wrapping.Shape_type(-1);
    EXPECT_EQ(wrapping.shape_type, 12);
    wrapping.Shape_type(13);
    EXPECT_EQ(wrapping.shape_type, 0);
    wrapping.Floor_number(15);
    EXPECT_EQ(wrapping.floor_number, 10);
    // Codes count from 0 and templates from 1, so TWR_12 is tower13.
    EXPECT_EQ(KAirportDesignerOtherBuilding::TemplateOf("TWR_12"), "kworld/buildings/tower/tower13");
    EXPECT_EQ(KAirportDesignerOtherBuilding::TemplateOf("HGR_4"), "");
}

TEST(Layouts, EveryBuildingOfEveryLayoutIsInTheKit) {
    const std::string text = Assets::Read("kworld/data/layouts.txt");
    const KAirportCompactDatabase database(text, "kworld/data/layouts.txt");
    int layouts = 0, buildings = 0;
    // Steps by 8, the length of "airport " with its space, to go on searching behind each match.
    for (std::size_t at = 0; (at = text.find("airport ", at)) != std::string::npos; at += 8) {
        // Only a match at the start of a line opens a layout; the same word within a line is
        // skipped. The test for `at > 0` comes first so that the very first line does not read
        // before the text.
        if (at > 0 && text[at - 1] != '\n') continue;
        // The ident runs to the next space: in "airport ABCD 1" it starts at 8 and the space is at
        // 12, which leaves 4 letters.
        const std::string ident = text.substr(at + 8, text.find(' ', at + 8) - at - 8);
        const auto layout = database.Get(ident);
        ASSERT_TRUE(layout) << ident;
        ++layouts;
        for (const std::string& code : layout->buildings) {
            ++buildings;
            // A code is tried as a terminal first. One that decodes but has a figure out of range
            // has no parts, so it fails here instead of passing as known.
            if (const auto terminal = KAirportDesignerBuilding::DecodeByString(code))
                EXPECT_FALSE(terminal->Parts().empty()) << ident << " " << code;
            else EXPECT_NE(KAirportDesignerOtherBuilding::TemplateOf(code), "") << ident << " " << code;
        }
    }
    // Without these two counts the test would pass even if the search found no layouts or they
    // held no buildings.
    EXPECT_GT(layouts, 3000);
    EXPECT_GT(buildings, layouts);
}

} // namespace
} // namespace torvane

namespace torvane {
namespace {

TEST(Welding, KeepsTheFirstOfTheVerticesThatMatch) {
    // Corners of a grid, each written several times with small errors in place and texture, some of them too large.
    Mesh mesh;
    // A fixed seed gives the same vertices on each run, so a failure can be repeated.
    std::uint32_t seed = 3;
    const auto jitter = [&] {
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly and give 0 up to 1, so the error lies within
        // 0.00015 either way: two copies may differ by more or by less than the tolerance of
        // 0.0001.
        return (float(seed >> 8) / float(1 << 24) - 0.5f) * 0.0003f;
    };
    for (int copy = 0; copy < 3; ++copy)
        for (int z = 0; z < 20; ++z)
            for (int x = 0; x < 20; ++x) {
                // Rows lie only 0.00005 apart, less than the tolerance, so a vertex can match
                // several kept ones from different rows. That makes the order of the search
                // matter.
                mesh.Positions.emplace_back(float(x) + jitter(), 0, float(z) * 0.00005f + jitter());
                mesh.Uvs.emplace_back(float(x) / 20 + jitter(), 0);
                mesh.Indices.push_back(std::uint32_t(mesh.Positions.size() - 1));
            }
    while (mesh.Indices.size() % 3) mesh.Indices.pop_back();

    // Every vertex against all those kept before it, in order.
    std::vector<Vec3> kept;
    std::vector<Vec2> keptUvs;
    std::vector<std::uint32_t> expected;
    for (std::uint32_t index : mesh.Indices) {
        // Both place and texture must match; vertices at one spot with different texture
        // coordinates stay apart.
        const auto same = [&](std::size_t j) {
            return Distance(kept[j], mesh.Positions[index]) <= 0.0001f &&
                   Distance(keptUvs[j], mesh.Uvs[index]) <= 0.0001f;
        };
        std::size_t j = 0;
        while (j < kept.size() && !same(j)) ++j;
        // Only kept vertices are compared, never merged ones. If A matches B and B matches C, but
        // A does not match C, then B goes into A and C is kept.
        if (j == kept.size()) kept.push_back(mesh.Positions[index]), keptUvs.push_back(mesh.Uvs[index]);
        expected.push_back(std::uint32_t(j));
    }

    MeshHelper::OptimizeMesh(mesh, 0.0001f);
    // Compared exactly: a kept vertex holds its first position and is not averaged with those
    // merged into it.
    EXPECT_EQ(mesh.Positions, kept);
    EXPECT_EQ(mesh.Indices, expected);
    // Makes sure that some vertices were merged, as the comparison above would also hold if none
    // had been.
    EXPECT_LT(kept.size(), 3u * 400);
}

} // namespace
} // namespace torvane

namespace torvane {
namespace {

TEST(OlderStrips, CoverTheMiddleHalfInRowsOf200Metres) {
    RunwayGenerator strips;
    // A heading of 90 lays the strip along x, and the middle half of 1000 m runs from -250 to 250.
    strips.BuildRunway({World_runway{.Lenght = 1000, .Heading = 90}});
    // The first pair, then rows at 200, 400 and 500 m, the last half a segment long.
    ASSERT_EQ(strips.vertices.size(), 8u);
    // Four rows of two vertices enclose three segments, each of two triangles: 3 * 2 * 3 = 18
    // indices.
    EXPECT_EQ(strips.triangles.size(), 18u);
    EXPECT_NEAR(strips.vertices[0].x, -250, 1e-3);
    EXPECT_NEAR(strips.vertices[6].x, 250, 1e-3);
    EXPECT_EQ(strips.uv[2].y, 0);
    EXPECT_EQ(strips.uv[4].y, 2);
    EXPECT_EQ(strips.uv[6].y, 1);
    const float width = Distance(strips.vertices[0], strips.vertices[1]);
    // The runway is given no width here, so only the bounds of the result are checked.
    EXPECT_GE(width, 50);
    EXPECT_LT(width, 60);
    EXPECT_EQ(strips.BuildMesh().Indices.size(), 18u);
}

class SingleObject : public GameTest {};

TEST_F(SingleObject, AnAirportInOneMeshHasNoPavingTwice) {
    KAirportCompactDefinition layout{.name = "TEST", .AirportElevation = 12};
    layout.runways = {{.lenght = 2000, .width = 45, .orientation = 0, .low_Ident = "18", .high_Ident = "36"}};
    KAirportDesignerTaxi apron{.taxiType = KAirportDesignerTaxiTypeEnum::Free, .colorIndex = 4};
    apron.path = {{-10, 0, -100}, {200, 0, -100}, {200, 0, 100}, {-10, 0, 100}}; // Over the runway's edge.
    KAirportDesignerTaxi taxiway{.taxiType = KAirportDesignerTaxiTypeEnum::Join, .width = 20};
    // Starts on the runway's centre line, so its first 27.5 m lie under paving that is already
    // drawn.
    taxiway.path = {{0, 0, 500}, {300, 0, 500}};
    layout.taxis = {apron, taxiway};

    SceneObject& root = RuntimeAirportGenerator::GenerateAirportForMobile(layout);
    EXPECT_EQ(root.Name, "TEST");
    SceneObject& airport = *root.FindChild("Airport");
    // The elevation is applied to this child, so its local height is the one to check.
    EXPECT_EQ(airport.LocalPosition().y, 12);
    const auto mesh = RuntimeAirportGenerator::MeshOf(*airport.FindChild("Ground_Asphalt"));
    ASSERT_TRUE(mesh);
    double drawn = 0;
    for (std::size_t t = 0; t < mesh->Indices.size(); t += 3) {
        const Vec3 a = mesh->Positions[mesh->Indices[t]], b = mesh->Positions[mesh->Indices[t + 1]],
                   c = mesh->Positions[mesh->Indices[t + 2]];
        drawn += Length(Cross(b - a, c - a)) / 2;
    }
    // The runway with its 5 m shoulders, the apron less what the runway covers, and the taxiway beyond it.
    const double runway = 55.0 * 2010, apronBeyond = (200 - 27.5) * 200, taxiBeyond = (300 - 27.5) * 20;
    EXPECT_NEAR(drawn, runway + apronBeyond + taxiBeyond, 30);
    EXPECT_TRUE(airport.FindChild("Decal_Taxi"));
    root.Destroy();
}

} // namespace
} // namespace torvane

namespace torvane {
namespace {

class Authoring : public GameTest {};

TEST_F(Authoring, ALayoutIsFilledFromItsDesignerAndTowersCycle) {
    SceneObject& root = Scene::Instantiate("kworld/c_airports/Root");
    root.Name = "Designer";
    auto& designer = root.Add<KAirportDesigner>();
    designer.AirportName = "TEST";
    designer.runways = {{.lenght = 1800, .width = 30}};
    designer.MarkUpdate();
    EXPECT_GT(designer.lastUpdate, 13'000'000); // After 2024.

    SceneObject& airport = root.AddChild("Airport");
    Mesh base;
    base.Positions = {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}};
    airport.AddChild("AirportBase").Add<MeshRenderer>(std::move(base), nullptr);
    KAirportCompactDefinition layout;
    layout.buildings = {"kept"};
    // There is no child named Buildings yet, so the list keeps what it had, while the names and
    // base points are taken over.
    layout.Fill(designer);
    // `name` comes from the scene object and `AirportName` from the designer's field; the two
    // differ here so that a mix-up would show.
    EXPECT_EQ(layout.name, "Designer");
    EXPECT_EQ(layout.AirportName, "TEST");
    EXPECT_EQ(layout.basePoints.size(), 3u);
    EXPECT_EQ(layout.buildings, std::vector<std::string>{"kept"}) << "no buildings to take";

    SceneObject& buildings = airport.AddChild("Buildings");
    SceneObject& tower = buildings.AddChild("TWR_12", {5, 0, 7});
    tower.SetLocalEulerAngles({0, 30, 0});
    // Run twice on purpose: the list must be replaced by each fill, as appending would leave the
    // tower in it twice.
    layout.Fill(designer);
    layout.Fill(designer);
    EXPECT_EQ(layout.buildings, std::vector<std::string>{"TWR_12"}) << "filled twice, kept once";
    // Positions and rotations are lists parallel to `buildings`, so one index serves all three;
    // the rotation is the turn about the vertical axis in degrees.
    EXPECT_EQ(layout.buildingsPositions[0], Vec3(5, 0, 7));
    EXPECT_NEAR(layout.buildingsRotation[0], 30, 1e-3);

    // The last tower is followed by the first; a hangar is left alone.
    KAirportDesignerOtherBuilding::ChangeIfTower(tower);
    EXPECT_EQ(tower.Name, "TWR_0");
    // The tower had no children before, so the one here comes from the change to the next tower.
    EXPECT_EQ(tower.ChildCount(), 1);
    KAirportDesignerOtherBuilding::ChangeIfHangar(tower);
    EXPECT_EQ(tower.Name, "TWR_0");
    root.Destroy();
}

} // namespace
} // namespace torvane

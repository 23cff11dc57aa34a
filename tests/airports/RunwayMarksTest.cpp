#include "airports/RuntimeAirportGenerator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace torvane {
namespace {

/// How far `value` lies from the nearest whole number of `step`s.
float OffStep(float value, float step) {
    const float rest = std::fmod(value, step);
    return std::min(std::abs(rest), std::abs(step - std::abs(rest)));
}

/// Each stripe's middle, in metres along the runway from the low end and out from the centre line, from the corner
/// `first` on.
std::vector<Vec2> Middles(const Mesh& mesh, const KAirportDesignerRunway& runway, std::size_t first = 0) {
    std::vector<Vec2> middles;
    const Vec3 end = runway.Center() - runway.Forward() * (runway.lenght / 2);
    for (std::size_t corner = first; corner + 3 < mesh.Positions.size(); corner += 4) {
        const Vec3 middle = (mesh.Positions[corner] + mesh.Positions[corner + 2]) / 2.0f - end;
        middles.emplace_back(Dot(middle, runway.Forward()), Dot(middle, runway.Right()));
    }
    return middles;
}

TEST(RunwayMarks, LieWhereTheRunwaysPicturePaintsThem) {
    // 3,000 m by 45: on either side of either end six threshold keys, five touch-down rows of 3, 2, 2, 1 and 1 bars
    // with a block under each row of more than one, and an aiming mark; a bar across each end; each edge line in 15
    // pieces; and from each end 24 dashes of the centre line, 60 m apart from 117 m in, the last cut short at the
    // middle.
    const KAirportDesignerRunway runway{.lenght = 3000, .width = 45, .orientation = 30, .offset = {100, -50}};
    Mesh mesh;
    RuntimeAirportGenerator::BuildRunwayMarks(mesh, {runway});
    ASSERT_EQ(mesh.Positions.size(), 4u * (4 * (6 + 9 + 3 + 1) + 2 + 2 * 15 + 2 * 24));
    ASSERT_EQ(mesh.Uvs.size(), mesh.Positions.size());
    ASSERT_EQ(mesh.Uvs2.size(), mesh.Positions.size());
    ASSERT_EQ(mesh.Normals.size(), mesh.Positions.size());
    int aims = 0, bars = 0, blocks = 0, edges = 0, dashes = 0;
    const std::vector<Vec2> middles = Middles(mesh, runway);
    for (std::size_t k = 0; k < middles.size(); ++k) {
        const Vec2 middle = middles[k], row = mesh.Uvs[4 * k];
        const float fromEnd = std::min(middle.x, runway.lenght - middle.x);
        const float fromEdge = runway.NormalizedWidth() / 2 - std::abs(middle.y);
        if (row.x > 0) {
            // A block spans its row from the first bar's outer side to the last one's inner side, and says how much of
            // it the bars cover: 3 of 1.8 m in 7.8, or 2 in 4.8.
            ++blocks;
            EXPECT_LT(OffStep(fromEnd - 150 - 18, 150), 0.01f) << fromEnd << ": the middle of a row";
            const float width = 2 * (fromEdge - 3), bars = std::round(row.y * width / 1.8f);
            EXPECT_TRUE(std::abs(width - 7.8f) < 0.01f || std::abs(width - 4.8f) < 0.01f) << width;
            EXPECT_NEAR(row.x, 1.8f / width, 1e-4f);
            EXPECT_NEAR(bars * 3 - 1.2f, width, 0.01f) << "bars 3 m apart";
            for (int corner = 0; corner < 4; ++corner) EXPECT_EQ(mesh.Uvs[4 * k + corner], row);
            continue;
        }
        if (std::abs(middle.y) < 0.01f && fromEnd > 36) {
            ++dashes;
            if (fromEnd < 1497) EXPECT_LT(OffStep(fromEnd - 117 - 18, 60), 0.01f) << fromEnd << ": a dash every 60 m";
            else EXPECT_NEAR(fromEnd, 1498.5f, 0.01f) << "the last dash, from 1,497 m to the middle";
        } else if (std::abs(fromEdge - 0.75f) < 0.01f) ++edges;
        else if (fromEnd < 4) EXPECT_NEAR(fromEnd, 2.5f, 0.01f) << "the bar across the end";
        else if (fromEnd < 36) {
            EXPECT_NEAR(fromEnd, 21, 0.01f);
            // The last key is cut short a metre from the centre line, 22.5 m inside.
            if (fromEdge < 21) EXPECT_LT(OffStep(fromEdge - 3.9f, 3.6f), 0.01f) << fromEdge << ": every 3.6 m";
            else EXPECT_NEAR(fromEdge, 21.25f, 0.01f);
        } else if (fromEnd > 300 && fromEnd < 351) {
            ++aims;
            EXPECT_NEAR(fromEnd, 325.5f, 0.01f);
            EXPECT_NEAR(fromEdge, 7.25f, 0.01f) << "from 3 m to 11.5 m inside the edge";
        } else {
            ++bars;
            // The bars of the rows of one bar stand alone; the others are a row's.
            EXPECT_EQ(row.x, fromEnd < 700 ? -1.0f : 0.0f) << fromEnd;
            EXPECT_TRUE(fromEnd > 150 && fromEnd < 936) << fromEnd;
            EXPECT_LT(OffStep(fromEnd - 150 - 18, 150), 0.01f) << fromEnd << ": the middle of a row";
            EXPECT_LT(OffStep(fromEdge - 3.9f, 3), 0.01f) << fromEdge << ": a bar every 3 m from 3 m inside";
        }
    }
    EXPECT_EQ(aims, 4);
    EXPECT_EQ(bars, 4 * 9);
    EXPECT_EQ(blocks, 4 * 3);
    EXPECT_EQ(edges, 2 * 15);
    EXPECT_EQ(dashes, 2 * 24);

    // Laid after a runway that crosses it 450 m from its low end, over its second row of bars, it gives way there as
    // its picture does: those bars are left out, 2 on either side, each edge line breaks in two, of 3 and 13 pieces,
    // and the dash of the centre line from 417 m stops at the crossing's edge. The other, 2,000 m long, has all its
    // paint: on either side of either end 6 keys, 5 bars and an aiming mark, a bar across each end, each edge line in
    // 10 pieces and 15 dashes from each end.
    const KAirportDesignerRunway crossing{.lenght = 2000,
                                          .width = 45,
                                          .orientation = 120,
                                          .offset = Horizontal(runway.Center() - runway.Forward() * 1050.0f)};
    Mesh crossed, alone;
    RuntimeAirportGenerator::BuildRunwayMarks(crossed, {crossing, runway});
    RuntimeAirportGenerator::BuildRunwayMarks(alone, {crossing});
    for (const Vec2 middle : Middles(crossed, runway, alone.Positions.size()))
        EXPECT_FALSE(middle.x > 427 && middle.x < 473 && std::abs(middle.y) < 30) << middle.x;
    EXPECT_EQ(alone.Positions.size(), std::size_t{4} * (4 * (6 + 5 + 2 + 1) + 2 + 2 * 10 + 2 * 15));
    // Less the 4 bars and the 2 blocks of the crossed row.
    EXPECT_EQ(crossed.Positions.size(), alone.Positions.size() + mesh.Positions.size() - std::size_t{4} * (4 + 2 - 2));
    const std::vector<Vec2> own = Middles(crossed, runway, alone.Positions.size());
    const auto cut = std::ranges::find_if(
        own, [](Vec2 middle) { return std::abs(middle.y) < 0.01f && middle.x > 400 && middle.x < 440; });
    ASSERT_NE(cut, own.end());
    EXPECT_NEAR(cut->x, (417 + 427.5f) / 2, 0.05f) << "the dash ends at the crossing's edge, 427.5 m from the end";
}

class RunwayMarksFarOff : public GameTest {
protected:
    RunwayMarksFarOff() : GameTest({.Output = RuntimeOptions::Display::Offscreen, .Width = 640, .Height = 360}) {}

    /// The brightest green of the picture of the marks alone, white on black, and the green of all its pixels.
    std::pair<float, float> Brightness() {
        const Image picture = game.Capture();
        float brightest = 0, all = 0;
        for (int y = 0; y < picture.Height; ++y)
            for (int x = 0; x < picture.Width; ++x) {
                brightest = std::max(brightest, picture.At(x, y).ToColor().g);
                all += picture.At(x, y).ToColor().g;
            }
        return {brightest, all};
    }
};

// A touch-down row is some 22 m long and 9 m wide: from a 10 km final on a 3° slope it covers a twentieth of a pixel,
// and an edge line a sixteenth of one across; drawn as faint as their share they would vanish. The runway's paint
// keeps most of its brightness instead.
TEST_F(RunwayMarksFarOff, ThePaintHoldsItsBrightnessOnATenKilometreFinal) {
    const KAirportDesignerRunway runway{.lenght = 3000, .width = 45};
    SceneObject& marks = Scene::Instantiate("kworld/c_airports/RunwayMarks");
    RuntimeAirportGenerator::BuildRunwayMarks(RuntimeAirportGenerator::NewMesh(marks), {runway});
    auto& camera = Scene::Create("Camera").Add<Camera>();
    const Vec3 threshold = -AxisZ * (runway.lenght / 2);
    camera.Object().SetPosition(threshold + Vec3(0, 10'000 * SinDeg(3), -10'000 * CosDeg(3)));
    camera.Object().LookAt(threshold);
    const auto [brightest, held] = Brightness();
    marks.Get<MeshRenderer>()->Surface->Set("StripeHold", 0.0f);
    const float faded = Brightness().second;
    EXPECT_GT(brightest, 0.6f);
    EXPECT_GT(held, 2.5f * faded) << "as faint as its share, the paint would hardly show";
}

// A touch-down row's bars, each drawn at least a pixel wide far off, would run into one band wider and brighter than
// the row, and the aiming marks would have nothing to stand out from. Far off the row shows as a block as faint as the
// share of it that its bars cover; near by the block gives way to the bars, and the gaps between them stay bare.
TEST_F(RunwayMarksFarOff, ARowOfBarsShowsAsFaintAsItsBarsCoverIt) {
    const KAirportDesignerRunway runway{.lenght = 3000, .width = 45};
    SceneObject& marks = Scene::Instantiate("kworld/c_airports/RunwayMarks");
    RuntimeAirportGenerator::BuildRunwayMarks(RuntimeAirportGenerator::NewMesh(marks), {runway});
    auto& camera = Scene::Create("Camera").Add<Camera>();
    // The first row, of three bars from 3 to 10.8 m inside the right edge, 168 m from the low end; and a gap between
    // its first two bars.
    const Vec3 row(22.5f - 6.9f, 0, -1500 + 168), gap(22.5f - 5.4f, 0, -1500 + 168);
    const auto greenAround = [&](Vec3 point, int reach) {
        const Image picture = game.Capture();
        const Vec3 at = camera.WorldToScreen(point);
        float brightest = 0;
        for (int y = int(at.y) - reach; y <= int(at.y) + reach; ++y)
            for (int x = int(at.x) - reach; x <= int(at.x) + reach; ++x)
                brightest = std::max(brightest, picture.At(x, y).ToColor().g);
        return brightest;
    };
    const auto lookDownFrom = [&](float height) {
        camera.Object().SetPosition(row + AxisY * height);
        camera.Object().SetRotation(LookRotation(-AxisY, AxisZ));
    };

    lookDownFrom(60); // A bar is some six pixels wide, a gap four.
    EXPECT_GT(greenAround(row, 0), 0.8f) << "the middle bar";
    EXPECT_LT(greenAround(gap, 0), 0.1f) << "the gap beside it";

    lookDownFrom(1500); // A pixel is some 4.4 m wide: a bar covers less than half of one, the row less than two.
    const float block = greenAround(row, 0);
    EXPECT_GT(block, 0.5f) << "the row shows";
    EXPECT_LT(block, 0.75f) << "its bars cover 0.69 of it; each spread to a pixel, they would show at 0.87";
}

class RunwayFromAfar : public GameTest {
protected:
    RunwayFromAfar() : GameTest({.Output = RuntimeOptions::Display::Offscreen, .Width = 1280, .Height = 720}) {
        Scene::Create("Ground").Add<MeshRenderer>(Shapes::Plane({40'000, 40'000}), Material::Lit(Color::Grey(0.45f)));
        for (const std::string_view part : {"RunwayShade", "RunwayMarks"}) {
            SceneObject& object = Scene::Instantiate(fmt::format("kworld/c_airports/{}", part));
            object.SetPosition(AxisY * 0.1f);
            Mesh& mesh = RuntimeAirportGenerator::NewMesh(object);
            if (part == "RunwayShade") RuntimeAirportGenerator::BuildRunwayShade(mesh, {runway});
            else RuntimeAirportGenerator::BuildRunwayMarks(mesh, {runway});
        }
        camera = &Scene::Create("Camera").Add<Camera>();
    }

    /// Looks down a 3° slope from `range` metres, `aside` metres to the side: 9 m puts the centre line from 10 km in
    /// the middle of a column of pixels.
    void OnFinal(float range, float sideways = 9) {
        const Vec3 aside = AxisX * sideways;
        camera->Object().SetPosition(threshold + aside + Vec3(0, range * SinDeg(3), -range * CosDeg(3)));
        camera->Object().LookAt(threshold + aside);
    }

    /// The grey of the pixel that shows a point of the runway's plane.
    float GreyAt(const Image& picture, Vec3 point) const {
        const Vec3 at = camera->WorldToScreen(point);
        const Color c = picture.At(int(at.x), int(at.y)).ToColor();
        return (c.r + c.g + c.b) / 3;
    }

    const KAirportDesignerRunway runway{.lenght = 3000, .width = 45};
    const Vec3 threshold = -AxisZ * (runway.lenght / 2);
    Camera* camera = nullptr;
};

// From a 10 km final at the usual view the runway is four pixels wide. Its weathered asphalt was as pale as the land
// through the haze, and its edge lines, each spread to a pixel, filled it: a pale box. Far off it is a strip darker
// than the land, and its centre line stands out of it.
TEST_F(RunwayFromAfar, ReadsAsADarkStripWithItsCentreLineFromATenKilometreFinal) {
    OnFinal(10'000);
    const Image picture = game.Capture();
    // Across the runway 1,100 m past the threshold, beyond the touch-down zone, and the land beside it.
    const Vec3 across = threshold + AxisZ * 1100.0f;
    const float land = GreyAt(picture, across + AxisX * 120.0f);
    const Vec3 left = camera->WorldToScreen(across - AxisX * 22.5f),
               right = camera->WorldToScreen(across + AxisX * 22.5f);
    ASSERT_GT(right.x - left.x, 2);
    float darkest = 1, brightest = 0;
    for (int x = int(left.x); x <= int(right.x); ++x) {
        const Color c = picture.At(x, int(left.y)).ToColor();
        darkest = std::min(darkest, (c.r + c.g + c.b) / 3);
        brightest = std::max(brightest, (c.r + c.g + c.b) / 3);
    }
    EXPECT_LT(darkest, land - 0.08f) << "the asphalt stands darker than the land";
    EXPECT_GT(brightest, darkest + 0.2f) << "the centre line stands out of it";

    // As the runway drifts across the pixels its centre line covers one column of them, not two where it falls between:
    // it would swell and shrink. A pixel is some 18 m across there; from a tenth of one aside, past the tie where the
    // line lies exactly on the boundary between two, in fifths.
    for (float sideways = 1.8f; sideways < 18; sideways += 18 / 5.0f) {
        OnFinal(10'000, sideways);
        const Image drifted = game.Capture();
        int lit = 0;
        for (int x = int(left.x) - 4; x <= int(right.x) + 4; ++x) {
            const Color c = drifted.At(x, int(left.y)).ToColor();
            lit += (c.r + c.g + c.b) / 3 > land + 0.08f;
        }
        EXPECT_EQ(lit, 1) << sideways << " m to the side";
    }

    // From 1 km the runway is some forty pixels wide, and the asphalt between the edge and the centre line, 400 m in
    // where no mark lies, is left to the runway's own picture: here the land under it.
    OnFinal(1000);
    const Image near = game.Capture();
    EXPECT_NEAR(GreyAt(near, threshold + Vec3(-11, 0, 400)), GreyAt(near, threshold + Vec3(-120, 0, 400)), 0.02f);
}

} // namespace
} // namespace torvane

/*
 * Pins down the results of the engine's basic helpers: rotations, noise, text and number formats,
 * data files, pictures, parallel loops and meshes. The tests stand alone and feed literal inputs,
 * mostly at edges such as ties in rounding, empty ranges, overflow and mirrored shapes. Exact
 * comparison is used where a value must not change at all, and a tolerance where floating-point
 * paths may differ. Small lambdas inside a test build its inputs or reduce its results to
 * something that can be compared in one expression.
 */
#include "engine/core/Assets.h"
#include "engine/core/Culture.h"
#include "engine/core/Data.h"
#include "engine/core/Image.h"
#include "engine/core/Mesh.h"
#include "engine/core/Noise.h"
#include "engine/core/Parallel.h"
#include "engine/core/Text.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

namespace torvane {
namespace {

TEST(Maths, EulerAnglesFollowTheFlightConventionsAndReadBack) {
    // Positive pitch takes forward to down, positive yaw takes forward to right, and positive roll
    // takes right to up.
    EXPECT_THAT(FromEuler({90, 0, 0}) * AxisZ, IsNear(-AxisY, 1e-5f));
    EXPECT_THAT(FromEuler({0, 90, 0}) * AxisZ, IsNear(AxisX, 1e-5f));
    EXPECT_THAT(FromEuler({0, 0, 90}) * AxisX, IsNear(AxisY, 1e-5f));
    // Angles read back between 0 and 360, so -10 becomes 350 and -100 becomes 260.
    EXPECT_THAT(ToEuler(FromEuler({-10, -100, 200})), IsNear(Vec3(350, 260, 200), 1e-3f));
    // A tiny negative yaw must read as about 0; plain wrapping would turn it into nearly 360.
    EXPECT_THAT(ToEuler(FromEuler({0, -1e-7f, 0})), IsNear(Vec3(0), 1e-3f));
    // At a pitch of 90 either way, yaw and roll turn about the same line, and a pitch of 130 has a
    // second description below 90. The angles may therefore read back differently, so the
    // rotations are compared instead.
    for (const Vec3 angles : {Vec3(90, 30, 10), Vec3(-90, 200, 45), Vec3(130, 5, 5)})
        EXPECT_LT(AngleBetween(FromEuler(ToEuler(FromEuler(angles))), FromEuler(angles)), 0.1);
    // Straight up and straight back are the awkward directions: the first leaves no sideways axis
    // to derive from an upward one, the second is a half turn.
    for (const Vec3 direction : {AxisY, -AxisZ, Normalized(Vec3(1, -2, 3))})
        EXPECT_THAT(LookRotation(direction) * AxisZ, IsNear(direction, 1e-5f));
}

TEST(Maths, EdgesThatTheFlightModelReliesOn) {
    // The fraction is held to 1; without that, 2 + 2 * infinity would be infinite.
    EXPECT_EQ(Lerp(2, 4, INFINITY), 4);
    // Goes the short way, 20 degrees up from 350, and the answer is left at 360 rather than
    // wrapped to 0.
    EXPECT_EQ(LerpAngle(350, 10, 0.5f), 360);
    // A zero vector has no length to divide by, so it comes back as zero instead of NaN.
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
    EXPECT_EQ(AngleBetween(Vec3(0), -Vec3(1)), 0);
    // Ties go to the even neighbour: 2.5 down to 2, 3.5 up to 4.
    EXPECT_EQ(std::pair(RoundToInt(2.5f), RoundToInt(3.5f)), std::pair(2, 4));
}

TEST(Noise, GivesTheSameValuesOnEveryBuildAndTilesOverItsPeriodEitherSideOfZero) {
    // Landscapes and painted pictures are made from these: a change of value changes the world.
    const std::vector<std::tuple<Vec2, std::uint32_t, int, float>> known = {
        {{0.3f, 0.7f}, 7, 0, -0x1.44c88cp-2f},   {{0.3f, 0.7f}, 23, 5, -0x1.964956p-3f},
        {{-2.6f, 5.1f}, 7, 0, 0x1.20427ep-1f},   {{-2.6f, 5.1f}, 23, 5, 0x1.097a86p-2f},
        {{4.99f, 0.01f}, 23, 5, 0x1.100446p-6f}, {{123.456f, 78.9f}, 23, 5, 0x1.40d122p-1f},
    };
    // The expected values are hexadecimal floats, which name exact bits, and the comparison allows
    // no rounding difference.
    for (const auto& [at, seed, period, value] : known) EXPECT_EQ(Noise::Gradient(at, seed, period), value) << at.x;
    EXPECT_EQ(Noise::Fractal({1.7f, 2.2f}, 5, 11, 5), -0x1.6d33b2p-4f);

    // The shifts are whole multiples of the period 5, and several carry a point across zero:
    // (4.75, 2.5) moved by (-10, 15) lands at x = -5.25.
    for (const Vec2 at : {Vec2(0.25f, 0.5f), Vec2(4.75f, 2.5f), Vec2(-0.25f, -4.5f)})
        for (const Vec2 shift : {Vec2(5, 0), Vec2(0, -5), Vec2(-10, 15)})
            EXPECT_NEAR(Noise::Gradient(at + shift, 3, 5), Noise::Gradient(at, 3, 5), 1e-5f) << at.x << " " << shift.x;
}

TEST(Random, AnIntegerRangeLeavesOutItsSecondBound) {
    const auto outcomes = [](int from, int to) {
        std::set<int> seen;
        // With three possible values, 200 draws leave one out with a chance far too small to
        // matter, so the set can be compared with the full range.
        for (int draw = 0; draw < 200; ++draw) seen.insert(Random::Range(from, to));
        return seen;
    };
    EXPECT_THAT(outcomes(1, 4), testing::ElementsAre(1, 2, 3));
    // With the bounds reversed it is still the second one that is left out: 4 can be drawn, 1
    // cannot.
    EXPECT_THAT(outcomes(4, 1), testing::ElementsAre(2, 3, 4));
    // An empty range gives back its bound.
    EXPECT_THAT(outcomes(2, 2), testing::ElementsAre(2));
}

TEST(Text, CountsCharactersAndReadsOnlyWholeFiniteNumbers) {
    // Positions and lengths count characters, not bytes: skipping the three letters "Взл" leaves
    // "ёт 発" as the next four.
    EXPECT_EQ(Text::Substring("Взлёт 発艦", 3, 4), "ёт 発");
    // A byte that is not valid UTF-8 still counts as one character.
    EXPECT_EQ(Text::Length("a\xff"), 2);
    EXPECT_EQ(Text::ToUpper("взлёт"), "ВЗЛЁТ");
    // Inserted text is not searched again, so the "{0}" put in for {1} survives. A slot with no
    // argument and a lone brace stay as written.
    EXPECT_EQ(Text::Fill("{1} of {0} {2}{", 3, "{0}"), "{0} of 3 {2}{");
    // Blanks around the number, including the carriage return of a Windows line end, and a leading
    // plus are accepted.
    EXPECT_EQ(Text::ParseFloat(" +1.5\r"), 1.5f);
    for (const char* bad : {"", "1,5", "nan", "inf", "1e99", "+-1"}) EXPECT_FALSE(Text::ParseFloat(bad)) << bad;
    EXPECT_FALSE(Text::ParseInt("99999999999"));
}

TEST(Culture, WritesNumbersByTheirPicture) {
    const struct {
        const char *Tag, *Picture;
        double Value;
        const char* Expected;
    } cases[] = {
        {"en-US", "#,##0.00", 1234567.125, "1,234,567.13"},
        {"de-DE", "#,##0.0", -1234.56, "-1.234,6"},
        {"fr-FR", "#,##0", 12345, "12\u00a0345"},
        {"ru-RU", "0.0", 0.25, "0,3"},
        {"ja-JP", "#,##0", 999.5, "1,000"},
        {"en-US", "000", 7, "007"},
        {"en-US", "0", 2.5, "3"},
        {"en-US", "0", -0.4, "0"},
        {"en-US", "0.##", 1.5, "1.5"},
        {"en-US", "0.##", 2, "2"},
        {"en-US", "00.00", 2.345f, "02.35"},
        {"en-US", "+#,##0;-#,##0;0", 1200, "+1,200"},
        {"en-US", "+#,##0;-#,##0;0", -3, "-3"},
        {"en-US", "+#,##0;-#,##0;0", -0.2, "0"},
    };
    // Halves round away from zero, so 2.5 gives "3" and 0.25 gives "0,3". The sign and the section
    // of a three-part picture are chosen after rounding: -0.4 prints as "0" without a minus, and
    // -0.2 takes the third section.
    for (const auto& [tag, picture, value, expected] : cases) EXPECT_EQ(Culture(tag).Format(value, picture), expected);
}

TEST(Data, NamesTheFileLineAndKeyOfABadValue) {
    const Data data = Data::Parse("mass: 12\nwing:\n  span: wide\n  root: [1, 2]\n", "jet.yaml");
    const auto fails = [](const char* text) { return testing::ThrowsMessage<AssetError>(testing::HasSubstr(text)); };
    EXPECT_EQ(data["mass"].As<float>(), 12);
    // Looking below a key that does not exist is allowed and ends in the fallback; it is As that
    // throws for a missing value.
    EXPECT_EQ(data["fuel"]["tank"].Or(3), 3);
    EXPECT_THAT([&] { data["wing"]["span"].As<float>(); }, fails("jet.yaml:3: span: expected a number"));
    EXPECT_THAT([&] { data["wing"]["root"].As<Vec3>(); }, fails("jet.yaml:4: root: expected a list of 3"));
    EXPECT_THAT([&] { data["wing"]["tip"].As<int>(); }, fails("jet.yaml:3: tip: missing"));
    EXPECT_THAT([] { Data::Parse("a: [1,\nb: {", "bad.yaml"); }, fails("bad.yaml:"));
    EXPECT_THAT([] { Data::Load("nothing.yaml"); }, fails("nothing.yaml"));
}

TEST(Data, RefusesANumberThatIsNotFinite) {
    const Data data = Data::Parse("power: 1e39\nspan: .nan\ndrag: -.inf\nmass: 1e400\n", "jet.yaml");
    const auto fails = [](const char* text) { return testing::ThrowsMessage<AssetError>(testing::HasSubstr(text)); };
    // Whether a number is too large depends on the type asked for: 1e39 is beyond a float, which
    // ends near 3.4e38, but fits a double.
    EXPECT_THAT([&] { data["power"].As<float>(); }, fails("jet.yaml:1: power: is too large a number"));
    EXPECT_EQ(data["power"].As<double>(), 1e39);
    // YAML's own spellings of NaN and infinity are refused too, and 1e400 is beyond even a double.
    for (const char* key : {"span", "drag", "mass"})
        EXPECT_THAT([&] { data[key].As<double>(); }, fails(": expected a number")) << key;
}

TEST(Pixel, RoundsEachLevelToTheNearestByteAndClampsWhatLiesOutside) {
    // A level is scaled by 255 and rounded with halves going up: 0.5 gives 127.5 and so 128, while
    // 0.49 / 255 stays 0. Infinities and NaN need handling before the conversion, because C++
    // leaves the cast of such a float to an integer undefined.
    const std::vector<std::pair<float, int>> levels = {{0, 0},
                                                       {1, 255},
                                                       {0.5f, 128},
                                                       {0.5f / 255, 1},
                                                       {0.49f / 255, 0},
                                                       {254.5f / 255, 255},
                                                       {254.49f / 255, 254},
                                                       {-0.3f, 0},
                                                       {7, 255},
                                                       {-INFINITY, 0},
                                                       {INFINITY, 255},
                                                       {NAN, 0}};
    for (const auto& [level, byte] : levels)
        EXPECT_EQ(Pixel::From({level, level, level, level}),
                  (Pixel{std::uint8_t(byte), std::uint8_t(byte), std::uint8_t(byte), std::uint8_t(byte)}))
            << level;
    // A byte turned into a level and back must return unchanged, or pictures would drift with
    // repeated conversion.
    for (int byte = 0; byte < 256; ++byte) EXPECT_EQ(Pixel::From(Color::Grey(float(byte) / 255)).r, byte);
}

TEST(Image, HalvesIntoTheNextLevelOfAMipmapChainAsTheCardWould) {
    const auto row = [](std::vector<std::uint8_t> levels) {
        Image image(int(levels.size()), 1);
        for (std::size_t x = 0; x < levels.size(); ++x) image.Pixels[x] = {levels[x], 0, 0, 255};
        return image;
    };
    const auto reds = [](const Image& image) {
        std::vector<int> levels(image.Pixels.size());
        std::ranges::transform(image.Pixels, levels.begin(), [](const Pixel& pixel) { return pixel.r; });
        return levels;
    };
    // 0 and 255 average 127.5, which rounds up to 128; 10 and 20 average 15.
    EXPECT_EQ(reds(row({0, 255, 10, 20}).Halved()), (std::vector{128, 15})) << "each pair blended, rounded";
    EXPECT_EQ(reds(row({0, 90, 200}).Halved()), (std::vector{90})) << "an odd side reads its middle";
    EXPECT_EQ(reds(row({40}).Halved()), (std::vector{40})) << "the last level stays one pixel";

    Image square(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) square.At(x, y) = {std::uint8_t(40 * x), std::uint8_t(40 * y), 7, 255};
    const Image half = square.Halved();
    ASSERT_EQ(std::pair(half.Width, half.Height), std::pair(2, 2));
    // Columns 2 and 3 hold red 80 and 120, which blend to 100; rows 0 and 1 hold green 0 and 40,
    // which blend to 20.
    EXPECT_EQ(half.At(1, 0), (Pixel{100, 20, 7, 255})) << "columns and rows each blended, the bottom row first";
    // The height goes from 2 to 1 and the width from 1024 to 512, hence 512 pixels.
    EXPECT_EQ(Image(1024, 2, {9, 9, 9, 9}).Halved().Pixels, std::vector(512, Pixel{9, 9, 9, 9}))
        << "a wide picture keeps an even fill";
}

TEST(Image, SavesAPictureOrSaysThatItCouldNot) {
    const TemporaryFolder scratch;
    const Image picture(3, 2, {200, 10, 30, 255});
    picture.SavePng(scratch.Path / "saved.png");
    std::ifstream saved(scratch.Path / "saved.png", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(saved), {}};
    const std::optional<Image> back = Image::Decode(bytes, 3);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Pixels, picture.Pixels);

    // On Linux this device opens normally and refuses the data, so the error shows only if writing
    // is checked as well as opening. The missing folder below fails at the opening.
    EXPECT_THROW(picture.SavePng("/dev/full"), std::runtime_error) << "a disk with no room left";
    EXPECT_THROW(picture.SavePng(scratch.Path / "no such folder" / "saved.png"), std::runtime_error);
}

TEST(GreyImage, KeepsEvery16BitLevelWithTheBottomRowFirst) {
    using namespace std::string_view_literals;
    // Two by two, high bytes first as PNG keeps them: the top row 0102 FFFE, the bottom row 8000 0001.
    constexpr std::string_view Png =
        "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x02\x10\0\0\0\0\x07\x4d\x8e\xbb\0\0\0\x04gAMA\0\x01\x86"
        "\xa0\x31\xe8\x96\x5f\0\0\0\x20"
        "cHRM\0\0\x7a\x26\0\0\x80\x84\0\0\xfa\0\0\0\x80\xe8\0\0\x75\x30\0\0\xea\x60\0\0"
        "\x3a\x98\0\0\x17\x70\x9c\xba\x51\x3c\0\0\0\x12IDAT\x08\x99\x63\x60\x64\xfa\xff\x8f\xa1\x81\x81\x81\x11\0\x0f"
        "\x11\x02\x82\x19\x5d\xca\x14\0\0\0\0IEND\xae\x42\x60\x82"sv;
    // The view carries its own length, so the zero bytes inside the PNG do not end it early.
    const std::optional<GreyImage> image = GreyImage::Decode(Png, 2);
    ASSERT_TRUE(image);
    // PNG stores the top row first, so the decoder has to swap the rows and also put the high byte
    // of each level in its place.
    EXPECT_THAT(image->Levels, testing::ElementsAre(0x8000, 0x0001, 0x0102, 0xFFFE));
    EXPECT_FALSE(GreyImage::Decode(Png, 1)) << "wider than allowed";
    EXPECT_FALSE(GreyImage::Decode(Png.substr(0, 60), 2)) << "cut short";
    EXPECT_FALSE(GreyImage::Decode("\xff\xd8\xff", 2)) << "not a PNG";
}

TEST(ForEachBand, HandsOutEveryIndexOnceAndPassesOnAFailure) {
    // The pairs cover no work at all, less work than one band, an exact division (1001 is 143
    // times 7) and a remainder of one (2049 is 32 times 64 and 1).
    for (const auto [count, least] : {std::pair{0, 8}, {5, 8}, {64, 8}, {1001, 7}, {2049, 64}}) {
        // Bands may run on different threads, so the counters are atomic; plain ones would race if
        // two bands shared an index.
        std::vector<std::atomic<int>> visits(count);
        ForEachBand(
            count,
            [&](int first, int last) {
                for (int i = first; i < last; ++i) ++visits[i];
            },
            least);
        EXPECT_TRUE(std::ranges::all_of(visits, [](const std::atomic<int>& seen) { return seen == 1; }))
            << count << " in bands of " << least;
    }
    EXPECT_THROW(ForEachBand(
                     256,
                     [](int first, int last) {
                         // Index 200 falls in a single band, since last is exclusive, so exactly
                         // one band throws and its exception has to reach the caller.
                         if (first <= 200 && 200 < last) throw AssetError("a late band fails");
                     },
                     16),
                 AssetError);
}

TEST(Shapes, FaceOutwardEvenWhenMirrored) {
    for (const Mesh& shape : {Shapes::Box({1, 2, 3}), Shapes::Sphere(2), Shapes::Cylinder(2, 1, 3)}) {
        Mesh mesh = shape;
        // A scale of -1 along x reverses the winding of the triangles, so Append must swap their
        // corners back for them to keep facing outward.
        mesh.Append(shape, PoseMatrix({}, {}, {-1, 1, 1}));
        for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
            const auto corner = [&](int k) { return mesh.Positions[mesh.Indices[i + k]]; };
            const Vec3 facing = Cross(corner(1) - corner(0), corner(2) - corner(0));
            // These convex shapes surround the origin, so an outward facing triangle never points
            // back towards it. The small negative margin absorbs rounding.
            ASSERT_GE(Dot(facing, corner(0)), -1e-5);
            ASSERT_GE(Dot(facing, mesh.Normals[mesh.Indices[i]]), -1e-5);
        }
    }
}

TEST(Shapes, RoomMadeForAppendedMeshesHoldsThemWithoutMovingOrChangingThem) {
    // Has neither normals nor texture coordinates, so appending must cope with a mesh that lacks
    // them, both as the target and as a part.
    Mesh bare;
    bare.Positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    bare.Indices = {0, 1, 2};
    const Mesh box = Shapes::Box({1, 2, 3}), sphere = Shapes::Sphere(2);
    const std::vector<const Mesh*> parts = {&box, &bare, &sphere};
    const auto appendAll = [&](Mesh& mesh) {
        for (const Mesh* part : parts) mesh.Append(*part, PoseMatrix({1, 2, 3}, {}, {1, 1, 1}));
    };

    Mesh grown = bare, reserved = bare;
    appendAll(grown);
    reserved.ReserveFor(parts);
    // Taken after the reservation and before the appends. A vector that outgrows its room moves to
    // a new address, so unchanged addresses show that the room was enough.
    const std::array<const void*, 4> before = {reserved.Positions.data(), reserved.Normals.data(), reserved.Uvs.data(),
                                               reserved.Indices.data()};
    appendAll(reserved);
    EXPECT_EQ((std::array<const void*, 4>{reserved.Positions.data(), reserved.Normals.data(), reserved.Uvs.data(),
                                          reserved.Indices.data()}),
              before)
        << "no array moved";
    EXPECT_EQ(reserved.Positions, grown.Positions);
    EXPECT_EQ(reserved.Normals, grown.Normals);
    EXPECT_EQ(reserved.Uvs, grown.Uvs);
    EXPECT_EQ(reserved.Indices, grown.Indices);
    EXPECT_TRUE(reserved.Uvs2.empty() && reserved.Uvs2.capacity() == 0) << "no room for what no part has";
}

} // namespace
TEST(Shapes, SlicesHoldEveryTriangleOnceWithItsOwnCornersInTheSliceOfItsMiddle) {
    // Boxes along z from z = 0, one across the cut at z = 2 whose triangles fall on either side of it.
    Mesh row;
    // The boxes span z from 0 to 1, 1.5 to 2.5 and 4 to 5.
    for (float z : {0.5f, 2.0f, 4.5f}) row.Append(Shapes::Box({1, 1, 1}), PoseMatrix({0, 0, z}));
    row.Uvs2.assign(row.Positions.size(), Vec2(7, 8));
    const std::vector<Mesh> slices = Slices(row, 2);

    ASSERT_EQ(slices.size(), 3u) << "from 0 to 2, 2 to 4 and 4 to 6, from the lowest z up";
    std::vector<std::array<Vec3, 3>> whole, cut;
    const auto triangles = [](const Mesh& mesh, std::vector<std::array<Vec3, 3>>& into) {
        for (std::size_t i = 0; i < mesh.Indices.size(); i += 3)
            into.push_back({mesh.Positions[mesh.Indices[i]], mesh.Positions[mesh.Indices[i + 1]],
                            mesh.Positions[mesh.Indices[i + 2]]});
    };
    triangles(row, whole);
    for (std::size_t number = 0; number < slices.size(); ++number) {
        const Mesh& slice = slices[number];
        ASSERT_EQ(slice.Normals.size(), slice.Positions.size());
        ASSERT_EQ(slice.Uvs.size(), slice.Positions.size());
        ASSERT_EQ(slice.Uvs2, std::vector<Vec2>(slice.Positions.size(), Vec2(7, 8)));
        ASSERT_EQ(slice.Colors.size(), slice.Positions.size());
        std::vector<bool> used(slice.Positions.size());
        // Checked access, so an index past the slice's own vertices throws instead of writing
        // outside the array.
        for (std::uint32_t index : slice.Indices) used.at(index) = true;
        EXPECT_TRUE(std::ranges::all_of(used, std::identity())) << "slice " << number << " holds no unused vertex";
        std::vector<std::array<Vec3, 3>> own;
        triangles(slice, own);
        for (const auto& [a, b, c] : own) {
            // The mean z of the corners decides the slice, and the range is closed below and open
            // above, so a triangle whose middle lies on a cut belongs to one slice only.
            const float middle = (a.z + b.z + c.z) / 3;
            EXPECT_TRUE(middle >= 2.0f * float(number) && middle < 2.0f * float(number) + 2)
                << number << ": " << middle;
        }
        cut.insert(cut.end(), own.begin(), own.end());
    }
    const auto order = [](const auto& x, const auto& y) {
        // Compares the nine coordinates of a triangle one after another, which relies on Vec3
        // being three floats with nothing between them.
        return std::lexicographical_compare(&x[0].x, &x[0].x + 9, &y[0].x, &y[0].x + 9);
    };
    // Slicing changes the order of the triangles, so both lists are sorted. The corners inside a
    // triangle are not reordered, so a reversed winding would still be noticed.
    std::ranges::sort(whole, order);
    std::ranges::sort(cut, order);
    EXPECT_EQ(cut, whole) << "every triangle once, each facing as it did";
    // The box across the cut: its ends lie in different slices, and the corners of its sides on both.
    const auto holds = [](const Mesh& slice, float z) {
        return std::ranges::any_of(slice.Positions, [z](Vec3 at) { return std::abs(at.z - z) < 1e-5f; });
    };
    // A side of this box is split into two triangles. One has corners at 1.5, 1.5 and 2.5, middle
    // 1.83, and goes to the first slice; the other has its middle at 2.17 and goes to the second.
    // Both slices therefore reach beyond the cut.
    EXPECT_TRUE(holds(slices[0], 1.5f) && holds(slices[0], 2.5f));
    EXPECT_TRUE(holds(slices[1], 1.5f) && holds(slices[1], 2.5f));
}

} // namespace torvane

#include "content/scenery/Land.h"
#include "content/scenery/LandMaps.h"
#include "engine/core/Assets.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace torvane {
namespace {

/// A scenario of a 4 x 4 field, 30 m a side, whose strips of heights a test writes.
class LandStrips : public testing::Test {
public:
    ~LandStrips() override { Assets::Overlay({}); }

protected:
    LandStrips() { Assets::Overlay(fixtures.Path); }

    /// A strip whose rows, from the bottom up, are grey at these levels; an 8-bit grey g is 257 g steps.
    void WriteStrip(std::string_view scenario, int index, int width, const std::vector<std::uint8_t>& rows) const {
        fixtures.Write(fmt::format("scenery/{}/land.yaml", scenario), "Corner: [0, 0]\nSize: 30\n");
        Image strip(width, int(rows.size()));
        for (int y = 0; y < strip.Height; ++y)
            for (int x = 0; x < width; ++x) strip.At(x, y) = {rows[y], rows[y], rows[y]};
        const auto file = fixtures.Path / fmt::format("scenery/{}/heights/{}.png", scenario, index);
        std::filesystem::create_directories(file.parent_path());
        strip.SavePng(file);
    }

    TemporaryFolder fixtures;
};

TEST_F(LandStrips, StackFromTheBottomRowUp) {
    WriteStrip("stacked", 0, 4, {1, 2, 3});
    WriteStrip("stacked", 1, 4, {4});
    const Land land("stacked");
    for (int row = 0; row < 4; ++row) {
        const float metres = LandMaps::ToHeight(std::uint16_t(257 * (row + 1)));
        EXPECT_FLOAT_EQ(land.At({15, 10 * row}).y, metres) << "row " << row;
    }
}

TEST_F(LandStrips, ThatMakeNoSquareFieldAreRefused) {
    WriteStrip("short", 0, 4, {1, 2, 3});
    WriteStrip("uneven", 0, 4, {1, 2});
    WriteStrip("uneven", 1, 3, {1, 2});
    // A gap ends the strips: the one after it is not read.
    WriteStrip("gap", 0, 4, {1, 2, 3});
    WriteStrip("gap", 2, 4, {4});
    fixtures.Write("scenery/none/land.yaml", "Corner: [0, 0]\nSize: 30\n");
    for (const char* scenario : {"short", "uneven", "gap", "none"})
        EXPECT_THROW(Land{scenario}, AssetError) << scenario;
}

} // namespace
} // namespace torvane

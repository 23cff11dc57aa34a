#include "content/menu/MenuParts.h"
#include "game/Master.h"
#include "menus/MenuScreenTest.h"
#include "menus/home/AircraftHome.h"
#include "menus/home/AircraftPresentation.h"

namespace torvane {
namespace {

struct Type {
    std::string_view Id;
    /// Half its length or half its span, whichever is more, in metres.
    float Reach;
};

void PrintTo(const Type& type, std::ostream* out) {
    *out << type.Id;
}

/// The smallest, the usual and the largest that the hangar shows.
constexpr Type Types[] = {{"F104", 8.3f}, {"F18", 9.2f}, {"C130", 20.2f}};

/// Inside the hall's columns and under its trusses, in metres from its middle: the hall is 60 m wide, 70 m deep and
/// 17 m high.
constexpr Vec3 Room{28.5f, 13.5f, 34};
/// Between the camera and the aircraft's farthest point, for its stand's turning and the pivot off its middle.
constexpr float Clearance = 3;

class HangarShotsTest : public MenuScreenTest, public testing::WithParamInterface<Type> {};

TEST_P(HangarShotsTest, StandInsideTheHallAndClearOfTheAircraft) {
    Master::Aircraft = std::string(GetParam().Id);
    Open("Hangar");
    game.Advance(1);
    ASSERT_EQ(Scene::FindOfType<AircraftHome>()->Shown(), GetParam().Id);

    const auto& presentation = *Scene::FindOfType<AircraftPresentation>();
    ASSERT_FALSE(presentation.sets.empty());
    for (std::size_t shot = 0; shot < presentation.sets.size(); ++shot) {
        const auto& set = presentation.sets[shot];
        for (const Vec3 end : {set->from, set->to}) {
            const Vec3 local = end - MenuParts::HangarSpot;
            EXPECT_LT(std::abs(local.x), Room.x) << "shot " << shot;
            EXPECT_LT(std::abs(local.z), Room.z) << "shot " << shot;
            EXPECT_LT(local.y, Room.y) << "shot " << shot;
            EXPECT_GT(Length(Horizontal(local)), GetParam().Reach + Clearance) << "shot " << shot;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Types, HangarShotsTest, testing::ValuesIn(Types),
                         [](const auto& info) { return std::string(info.param.Id); });

} // namespace
} // namespace torvane

#include "content/menu/MenuParts.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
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

// A model stands round its own middle: in the hall it is lifted onto its wheels rather than sunk through the floor.
TEST_P(HangarShotsTest, TheAircraftStandsOnItsWheelsOnTheTurntable) {
    Master::Aircraft = std::string(GetParam().Id);
    Open("Hangar");
    // And again after a visit to the deck.
    for (int visit = 0; visit < 2; ++visit) {
        game.Advance(1);
        ASSERT_EQ(Shown(), "Hangar");
        float lowest = INFINITY;
        for (const MeshRenderer* part : Scene::Find("Showcase/Model")->GetAllInChildren<MeshRenderer>()) {
            if (part->Object().Name == "Shadow" || part->Surface->Blending != Blend::Opaque) continue;
            for (const Vec3 corner : part->Geometry->Positions)
                lowest = std::min(lowest, part->Object().TransformPoint(corner).y - MenuParts::HangarSpot.y);
        }
        EXPECT_NEAR(lowest, MenuParts::TurntableTop, 0.1f) << "visit " << visit;
        MenuMaster::instance->LoadView("Home");
        game.Advance(1);
        MenuMaster::instance->LoadView("Hangar");
    }
}

INSTANTIATE_TEST_SUITE_P(Types, HangarShotsTest, testing::ValuesIn(Types),
                         [](const auto& info) { return std::string(info.param.Id); });

class HangarFramingTest : public MenuScreenTest {
protected:
    /// How many corners of the meshes under the hall's part `path` lie on the screen, in front of the camera, and
    /// at least `above` metres over the floor.
    static int InSight(std::string_view path, float above = -1) {
        int seen = 0;
        const Camera& camera = *Camera::Main();
        const Vec2 size = Screen::Size();
        for (const MeshRenderer* part : Scene::Find(path)->GetAllInChildren<MeshRenderer>())
            for (const Vec3 corner : part->Geometry->Positions) {
                const Vec3 at = part->Object().TransformPoint(corner);
                const Vec3 seen3 = camera.WorldToScreen(at);
                seen += at.y - MenuParts::HangarSpot.y >= above && seen3.z > 0 && seen3.x >= 0 && seen3.x <= size.x &&
                        seen3.y >= 0 && seen3.y <= size.y;
            }
        return seen;
    }
    /// How near the camera comes to a corner of the meshes under `path`, in metres, but for the aircraft's shadow.
    static float Nearest(std::string_view path) {
        float nearest = INFINITY;
        const Vec3 eye = Camera::Main()->Object().Position();
        for (const MeshRenderer* part : Scene::Find(path)->GetAllInChildren<MeshRenderer>()) {
            if (part->Object().Name == "Shadow") continue;
            for (const Vec3 corner : part->Geometry->Positions)
                nearest = std::min(nearest, Length(part->Object().TransformPoint(corner) - eye));
        }
        return nearest;
    }
};

// Short jets and long transports, at every aspect: the aircraft whole and clear of the panel, from the first frame of
// each shot to its last, with the hall's lamps, roof trusses and floor markings about it, and the aircraft and the
// kit along the walls kept clear of.
TEST_F(HangarFramingTest, EveryShotFramesEveryTypeWholeInTheHall) {
    for (const AircraftItem& item : Master::Aircrafts) {
        Master::Aircraft = item.ID;
        Open("Hangar");
        ASSERT_EQ(Scene::FindOfType<AircraftHome>()->Shown(), item.ID);
        auto& presentation = *Scene::FindOfType<AircraftPresentation>();
        for (const Vec2 size : {Vec2(1280, 720), Vec2(1440, 900), Vec2(1024, 768), Vec2(1280, 1024), Vec2(1920, 800)}) {
            Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
            game.Advance(0.1f);
            const std::vector<const SceneObject*> cards = Cards();
            ASSERT_FALSE(cards.empty());
            for (std::size_t shot = 0; shot < presentation.sets.size(); ++shot) {
                // As slow and steady as a showroom's: a walking pace at most, and a zoom that hardly shows.
                const AircraftPresentationSet& set = *presentation.sets[shot];
                EXPECT_LT(Length(set.to - set.from) / set.duration, 1.5f) << item.ID << ", shot " << shot;
                EXPECT_LT(std::abs(set.POVto - set.POVfrom) / set.duration, 2) << item.ID << ", shot " << shot;
                for (float along = 0; along <= 1.001f; along += 0.1f) {
                    presentation.sets[shot]->Apply(*presentation.targetCamera, along);
                    const std::string where =
                        fmt::format("{} at {}x{}, shot {} at {:.1f}", item.ID, size.x, size.y, shot, along);
                    EXPECT_EQ(FramingFault(ShowcaseOnScreen(), cards), "") << where;
                    EXPECT_GT(InSight("Hangar/Building/Lights"), 0) << where << ": no lamp";
                    EXPECT_GT(InSight("Hangar/Building/Frame", 13), 0) << where << ": no truss";
                    EXPECT_GT(InSight("Hangar/Building/Marks"), 0) << where << ": no floor marking";
                    EXPECT_GT(Nearest("Hangar/Building/Fittings"), 1.5f) << where << ": through the kit";
                    EXPECT_GT(Nearest("Showcase/Model"), 4) << where << ": past a wing";
                }
            }
        }
    }
}

} // namespace
} // namespace torvane

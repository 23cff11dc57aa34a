#include "content/environment/Environment.h"
#include "content/map/MapContent.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

namespace torvane {
namespace {

/// A heap of cloud on the sea, under a camera that looks straight down without perspective, as the overhead map does.
class CloudHeapFromAbove : public GameTest {
protected:
    static constexpr int Size = 128;

    CloudHeapFromAbove() : GameTest({.Output = RuntimeOptions::Display::Offscreen, .Width = Size, .Height = Size}) {
        Scene::Register("above", [](SceneObject& scene) {
            BuildSky(scene);
            AddOverheadEye(scene, "MapCamera");
        });
        game.Enter("above");
        Lighting::Current().Fog = false;
        game.Tick(0.02f);
    }

    /// The pixels that one heap changes at each of `places`, moved from one to the next.
    std::vector<int> Covered(std::initializer_list<Vec3> places) {
        const Image empty = Shot();
        SceneObject& heap = Scene::Instantiate("kworld/scene/cloud");
        std::vector<int> covered;
        for (const Vec3 at : places) {
            heap.SetPosition(at);
            const Image shown = Shot();
            int changed = 0;
            for (std::size_t i = 0; i < empty.Pixels.size(); ++i) changed += empty.Pixels[i] != shown.Pixels[i];
            covered.push_back(changed);
        }
        return covered;
    }

private:
    Image Shot() {
        game.Tick(0.02f);
        return game.Capture();
    }
};

TEST_F(CloudHeapFromAbove, AHeapFarAsideShowsAsMuchOfItselfAsStraightBelow) {
    // Kilometres aside, a puff that faced the eye would lean over until little more than its edge showed: a streak.
    const std::vector<int> covered = Covered({{0, 0, 0}, {6000, 0, 0}, {-4000, 0, 5000}});
    ASSERT_GT(covered[0], 40);
    for (std::size_t aside = 1; aside < covered.size(); ++aside)
        EXPECT_NEAR(covered[aside], covered[0], covered[0] / 10.0) << "place " << aside;
}

} // namespace
} // namespace torvane

#include "aircraft/StateManager.h"
#include "content/environment/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/Master.h"
#include "support/GameTest.h"
#include "world/sky/CloudSheet.h"
#include "world/sky/KalvexCloudsMove.h"

#include <gmock/gmock.h>

namespace torvane {
namespace {

/// A flight scene's sky, with an aircraft that the test flies by writing the snapshot.
class CloudsMove : public GameTest {
public:
    ~CloudsMove() override { Master::Replay = false; }

protected:
    CloudsMove() {
        Scene::Register("clouds", [](SceneObject& scene) {
            BuildSky(scene);
            scene.AddChild("StateManager").Add<StateManager>();
        });
        game.Enter("clouds");
        game.Tick(Time::Step);
    }

    /// Flies at `velocity` for `seconds`, in steps, with the origin of the scene shifted along halfway.
    void Fly(Vec3 velocity, float seconds, Vec3 shift = {}) {
        StateManager& snapshot = *StateManager::ActiveStateManager;
        for (float time = 0; time < seconds; time += Time::Step) {
            if (time >= seconds / 2 && shift != Vec3()) {
                snapshot.AircraftPosition += shift;
                Graphics::ShiftWorld(shift);
                shift = {};
            }
            snapshot.AircraftPosition += velocity * Time::Step;
            game.Tick(Time::Step);
        }
    }
    static Vec4 Offset() { return std::get<Vec4>(Mover().mat->Values.at("_WaveOffset")); }
    static KalvexCloudsMove& Mover() { return *Scene::FindOfType<KalvexCloudsMove>(); }
};

TEST_F(CloudsMove, ThePatternMovesAgainstTheAircraftARepeatEveryFiveKilometresButNotInAReplay) {
    ASSERT_TRUE(Mover().mat) << "it takes its renderer's material";
    EXPECT_EQ(Mover().mat, Mover().Object().Get<CloudSheet>()->Surface);
    Fly({}, 0.1f);
    const Vec4 start = Offset();

    // 1,250 m east and 500 m north: a quarter and a tenth of a repeat, whatever the scene's origin did meanwhile.
    Fly({250, 30, 100}, 5, {-4000, 0, 2500});
    EXPECT_THAT(glm::fract(Offset() - start + 1.0f), IsNear(Vec4(0.25f, 0.1f, 0.25f, 0.1f), 0.002f));

    Master::Replay = true;
    const Vec4 held = Offset();
    Fly({250, 0, 100}, 1);
    EXPECT_EQ(Offset(), held);
}

} // namespace
} // namespace torvane

#include "airports/AirportHalos.h"
#include "engine/render/Camera.h"
#include "engine/render/Halo.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

class RunwayLampsFarOff : public GameTest {
protected:
    RunwayLampsFarOff() : GameTest({.Output = RuntimeOptions::Display::Offscreen, .Width = 1280, .Height = 720}) {}
};

// From a 10 km final on a 3° slope at the usual 60° view, the edge lamps of a runway 45 m wide stand three pixels
// apart. Each glowing over the usual three pixels, the two rows ran together into one bar of light; the pilot who
// looks for the runway at night must see its two edges.
TEST_F(RunwayLampsFarOff, ARunwaysTwoRowsOfEdgeLampsStayApartFromATenKilometreFinal) {
    auto& lamps = Scene::Create("Edges").Add<Halo>();
    lamps.SetLeastRadius(RunwayLampRadius);
    for (float z = 20; z < 3000; z += 40)
        for (const float x : {-22.0f, 22.0f}) lamps.AddLamp({x, 0.5f, z}, Color::Grey(1), 1);
    auto& camera = Scene::Create("Camera").Add<Camera>();
    camera.Object().SetPosition({0, 10'000 * SinDeg(3), -10'000 * CosDeg(3)});
    camera.Object().LookAt({0, 0, 0});

    const Image picture = game.Capture();
    // Along a line of pixels 500 m down the runway, from the left row to the right one.
    const Vec3 left = camera.WorldToScreen({-22, 0.5f, 500}), right = camera.WorldToScreen({22, 0.5f, 500});
    ASSERT_GT(right.x - left.x, 2.5f);
    const int y = int(left.y);
    float brightest = 0, between = 1;
    for (int x = int(left.x) - 1; x <= int(right.x) + 1; ++x)
        brightest = std::max(brightest, picture.At(x, y).ToColor().g);
    for (int x = int(left.x) + 1; x < int(right.x); ++x) between = std::min(between, picture.At(x, y).ToColor().g);
    EXPECT_GT(brightest, 0.5f);
    EXPECT_LT(between, 0.5f * brightest) << "the rows run together";
}

} // namespace
} // namespace torvane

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

// An edge lamp, a pixel or so across from a 10 km final: as it drifts across the pixels in flight its glow must keep
// its brightness, rather than light one pixel where its core falls on that pixel's centre and smear dimly over four
// where it falls between, which shows as a twinkle. The lamps of a row that glow as a line stay where they are, which
// holding each to its pixel would break into steps.
TEST_F(RunwayLampsFarOff, ALoneLampKeepsItsBrightnessAsItDriftsAcrossThePixels) {
    auto& camera = Scene::Create("Camera").Add<Camera>();
    camera.Object().SetPosition({0, 10'000 * SinDeg(3), -10'000 * CosDeg(3)});
    camera.Object().LookAt({0, 0, 0});
    // A pixel is some 14.5 m across at 10 km: steps of a fifth of one, across and then up.
    constexpr float Step = 14.5f / 5;
    for (const bool inRow : {false, true}) {
        auto& lamp = Scene::Create("Lamp").Add<Halo>();
        lamp.SetLeastRadius(RunwayLampRadius);
        // The next of an edge's lamps, 40 m on, stands a seventh of a pixel above this one.
        lamp.AddLamp({}, Color::Grey(1), 1, inRow ? Vec3(0, 0, 40) : Vec3());
        std::vector<float> sums, peaks, offCentre;
        for (int k = 0; k < 10; ++k) {
            lamp.Object().SetPosition(Vec3(float(k % 5), k < 5 ? 0.0f : 5.0f, 0) * Step);
            const Image picture = game.Capture();
            const Vec3 at = camera.WorldToScreen(lamp.Object().Position());
            float sum = 0, peak = 0, across = 0;
            for (int y = int(at.y) - 4; y <= int(at.y) + 4; ++y)
                for (int x = int(at.x) - 4; x <= int(at.x) + 4; ++x) {
                    const float green = picture.At(x, y).ToColor().g;
                    sum += green;
                    peak = std::max(peak, green);
                    across += green * (float(x) + 0.5f);
                }
            sums.push_back(sum);
            peaks.push_back(peak);
            // How far its glow's middle lies from the middle of a pixel.
            offCentre.push_back(std::abs(across / sum - std::floor(across / sum) - 0.5f));
        }
        lamp.Object().Destroy();
        EXPECT_GT(std::ranges::min(peaks), 0.1f) << inRow << ": the lamp shows";
        EXPECT_LT(std::ranges::max(sums), 1.15f * std::ranges::min(sums)) << inRow << ": its glow flickers";
        if (inRow) {
            EXPECT_GT(std::ranges::max(offCentre), 0.2f) << "a lamp of a row stays where it is";
        } else {
            EXPECT_LT(std::ranges::max(peaks), 1.15f * std::ranges::min(peaks)) << "its brightest pixel flickers";
            EXPECT_LT(std::ranges::max(offCentre), 0.05f) << "a lone lamp glows from a pixel's middle";
        }
    }
}

} // namespace
} // namespace torvane

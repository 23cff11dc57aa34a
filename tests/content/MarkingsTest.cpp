#include "content/scenery/Markings.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

class PaintFarOff : public testing::Test {
protected:
    static constexpr int Size = 128;

    /// The brightest green of the picture: the paint is white on black.
    float Brightest() {
        const Image picture = runtime.Capture();
        float brightest = 0;
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) brightest = std::max(brightest, picture.At(x, y).ToColor().g);
        return brightest;
    }

    /// How many rows of the picture's middle column the paint covers.
    int PaintedRowsDownTheMiddle() {
        const Image picture = runtime.Capture();
        int painted = 0;
        for (int y = 0; y < Size; ++y) painted += picture.At(Size / 2, y).ToColor().g > 0.2f;
        return painted;
    }

    Runtime runtime{{.Output = RuntimeOptions::Display::Offscreen, .Width = Size, .Height = Size}};
    Camera& camera = Scene::Create("Camera").Add<Camera>();
};

// Stripes far narrower or shorter than a pixel, seen from 1.5 km and 100 m up, as a runway's edge line and a bar
// across it are from a final: drawn at their true size they would fall between the pixels.
TEST_F(PaintFarOff, AStripeSmallerThanAPixelStillShows) {
    struct Case {
        const char* Name;
        Vec2 From, To;
        float Width;
    };
    for (const Case& c : {Case{"a line along the view", {0, 1400}, {0, 1600}, 2.0f},
                          Case{"a bar across it", {-15, 1500}, {15, 1500}, 3.0f}}) {
        SCOPED_TRACE(c.Name);
        camera.Object().SetPosition({0, 100, 0});
        camera.Object().LookAt({0, 0, 1500});
        Markings paint;
        paint.Line(c.From, c.To, c.Width, Color::Grey(1));
        SceneObject& painted = Scene::Create("Paint");
        paint.ShowAsPaint(painted);
        EXPECT_GT(Brightest(), 0.2f);
        painted.SetActive(false);
    }
}

// Up close a stripe keeps its own width: a metre-wide line across the middle of the view, 10 m away.
TEST_F(PaintFarOff, AStripeCloseByKeepsItsWidth) {
    camera.Object().SetPosition({0, 10, 0});
    camera.Object().LookAt({0, 0, 0.01f});
    Markings paint;
    paint.Line({-20, 0}, {20, 0}, 1, Color::Grey(1));
    paint.ShowAsPaint(Scene::Create("Paint"));
    const int painted = PaintedRowsDownTheMiddle();
    // A field of view of 60 degrees spans 11.5 m at 10 m: the metre covers 11 of the 128 rows.
    EXPECT_NEAR(painted, 11, 1.5);
}

// From the in-flight map's eye, an orthographic camera 3 km up, a pixel is a size in metres, not an angle: a
// line 8 m wide keeps its 8 rows at a metre a pixel, where it once spread over the whole view.
TEST_F(PaintFarOff, AStripeSeenFromAboveOnAMapKeepsItsWidth) {
    LookDownAsTheMapDoes(camera, Size);
    Markings paint;
    paint.Line({-20, 0}, {20, 0}, 8, Color::Grey(1));
    paint.ShowAsPaint(Scene::Create("Paint"));
    const int painted = PaintedRowsDownTheMiddle();
    EXPECT_NEAR(painted, 8, 1.5);
}

// A mirror on the water, as the sea's reflection, looking out at a ship's deck and its number 5 m above the water: the
// level paint faces away from it even when drawn, so it is left out; the number, standing upright, shows.
TEST_F(PaintFarOff, AMirrorBeneathLeavesOutLevelPaintAndShowsUprightPaint) {
    camera.Object().SetPosition({0, 1, 0});
    camera.Object().LookAt({0, 1, 20});
    camera.MirrorHeight = 0;
    const auto raised = [](Markings& paint) {
        for (Vec3& at : paint.Geometry.Positions) at += Vec3(0, 5, 20);
    };

    Markings deck;
    deck.Patch(std::vector<Vec2>{{-6, -6}, {-6, 6}, {6, 6}, {6, -6}}, Color::Grey(1));
    raised(deck);
    SceneObject& level = Scene::Create("Deck");
    deck.ShowAsPaint(level);
    deck.ShowAsPaving(level);
    for (MeshRenderer* renderer : level.GetAll<MeshRenderer>()) {
        EXPECT_FALSE(renderer->Mirrored);
        renderer->Mirrored = true;
    }
    EXPECT_LT(Brightest(), 0.05f) << "level paint drawn in the mirror shows nothing";
    level.SetActive(false);

    Markings number;
    number.Numerals("42", {}, 4, Color::Grey(1));
    // Stood up to face the mirror, as on the side of an island.
    for (Vec3& at : number.Geometry.Positions) at = {at.x, at.z, -at.y};
    raised(number);
    number.ShowAsPaint(Scene::Create("Number"));
    EXPECT_GT(Brightest(), 0.2f);
}

} // namespace
} // namespace torvane

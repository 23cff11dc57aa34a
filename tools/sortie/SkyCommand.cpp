/*
 * Builds a scene of sky, clouds and sea, loads the named conditions into it one after another, and
 * saves what the camera sees as a single PNG. Without --only, the captures are halved and laid out
 * three abreast; with it, one full-size capture replaces the sheet. The scene is entered anew for
 * each condition, which runs the registered builder again with the current options.
 */
#include "sortie/SkyCommand.h"

#include "content/environment/Environment.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/quality/QualitySet.h"
#include "navigation/KW_WeatherSet.h"
#include "sortie/FrameTimes.h"
#include "sortie/SkyConditions.h"
#include "sortie/ThrowawayGame.h"

namespace torvane {

namespace {

constexpr int Columns = 3;

// Cells run left to right from the top, while y counts up from the bottom row: cell 4 starts one
// width in and two heights below the top. Sampling at pixel centres puts pixel (0, 0) at source
// point (1, 1), where four source pixels meet.
void PasteHalved(Image& sheet, const Image& picture, int cell) {
    const int width = picture.Width / 2, height = picture.Height / 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            sheet.At(cell % Columns * width + x, sheet.Height - (cell / Columns + 1) * height + y) =
                Pixel::From(picture.Sample((Vec2(x, y) + 0.5f) / Vec2(width, height)));
}

} // namespace

void SkyCommand::Describe(OptionList& options) {
    options.Required("--out", out, "The picture to write");
    options.Optional("--only", only, "One condition at full size: dawn, noon, dusk, night, fog, rain, storm, snow...");
    options.Optional("--detail", detail, "Low, Medium or Full");
    options.Optional("--height", height, "Of the camera, in metres");
    options.Optional("--heading", heading, "Of the camera, in degrees");
    options.Optional("--pitch", pitch, "Of the camera, in degrees down");
    options.Optional("--frames", frames, "Time this many frames of each condition");
    options.Size(display);
}

int SkyCommand::Run() {
    ThrowawayGame game(display);
    Settings::SetString("DetailLevel", "Details " + detail);
    QualitySet::Init();
    Scene::Register("sky", [this](SceneObject& scene) {
        BuildSky(scene);
        BuildClouds(scene);
        BuildSea(scene);
        SceneObject& camera = scene.AddChild("MainCamera", AxisY * height);
        camera.SetEulerAngles({pitch, heading, 0});
        camera.Add<Camera>();
        // Where it would be for an aircraft on the approach.
        SceneObject& precipitation = *scene.FindDescendant("WeatherEvents");
        precipitation.SetPosition(camera.TransformPoint({0, 50, 60}));
        precipitation.SetEulerAngles({112, heading, 0});
    });

    // Twelve conditions in three columns make four rows, so the sheet is one and a half displays
    // wide and two high.
    Image sheet(display.Width / 2 * Columns, display.Height / 2 * int(std::size(SkyConditions)) / Columns);
    int cell = 0;
    for (const SkyCondition& condition : SkyConditions) {
        if (!only.empty() && only != condition.Name) continue;
        game.Enter("sky");
        KW_WeatherSet::instance->LoadWeather(condition.Weather(), true);
        game.Advance(3);
        if (only.empty()) PasteHalved(sheet, game.Capture(), cell++);
        else sheet = game.Capture();
        // Timed after the capture, so that the extra frames do not alter the picture.
        if (frames > 0) PrintFrameTimes(condition.Name, frames);
    }
    sheet.SavePng(out);
    return 0;
}

} // namespace torvane

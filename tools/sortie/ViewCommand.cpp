#include "sortie/ViewCommand.h"

#include "aircraft/traffic/TrajectoryControllerSimple.h"
#include "content/scenery/Scenarios.h"
#include "engine/core/Data.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "navigation/KW_WeatherSet.h"
#include "sortie/FrameTimes.h"
#include "sortie/ThrowawayGame.h"

namespace torvane {

namespace {

void Aim(SceneObject& camera, const Data& shot) {
    const SceneObject* place = shot["at"] ? Scene::Find(shot["at"].As<std::string>()) : nullptr;
    if (shot["at"] && !place) shot["at"].Fail("no such object");
    const auto inWorld = [&](Vec3 point) { return place ? place->TransformPoint(point) : point; };
    camera.SetPosition(inWorld(shot["from"].As<Vec3>()));
    camera.LookAt(inWorld(shot["to"].Or(Vec3())));
    KW_WeatherSet::instance->LoadWeather({shot["hour"].Or(15.0f), KW_WeatherType::Clear, KW_CloudType::Few, 4000, 0, 0},
                                         true);
}

} // namespace

void ViewCommand::Describe(OptionList& options) {
    options.Required("--out", out, "The picture to write, with the shots two abreast");
    options.Required("--shots", shots, "Such as \"{at: ARP1, from: [0, 90, 2200], to: [0, 0, 0], hour: 19}, {...}\"");
    options.Optional("--scenario", scenario, "islands or canyon");
    options.Optional("--carrier", carrier, "The ship at the start of the route");
    options.Optional("--frames", frames, "Time this many frames of each shot");
    options.Size(display);
}

int ViewCommand::Run() {
    const Data list = Data::Parse("[" + shots + "]", "--shots");
    ThrowawayGame game(display);
    Scene::Register("view", [this](SceneObject& scene) {
        BuildScenery(scene, scenario);
        auto& helm = *Scene::Instantiate("Carriers/" + carrier, &scene).Get<TrajectoryControllerSimple>();
        helm.Trajectory = scene.FindChild("TrajectoryCarrier");
        helm.RandomStart = false;
        helm.TargetSpeed = 0;
        scene.AddChild("MainCamera").Add<Camera>();
    });
    game.Enter("view");
    // Long enough for the smoke to rise.
    game.Advance(45);

    const int columns = std::min(list.Size(), 2);
    Image sheet(display.Width * columns, display.Height * ((list.Size() + 1) / 2));
    for (int cell = 0; cell < list.Size(); ++cell) {
        Aim(*Scene::Find("MainCamera"), list[cell]);
        game.Advance(3);
        const Image picture = game.Capture();
        const int left = cell % columns * picture.Width, bottom = sheet.Height - (cell / columns + 1) * picture.Height;
        for (int y = 0; y < picture.Height; ++y)
            std::copy_n(&picture.At(0, y), picture.Width, &sheet.At(left, bottom + y));
        if (frames > 0) PrintFrameTimes(fmt::format("shot {}", cell + 1), frames);
    }
    sheet.SavePng(out);
    return 0;
}

} // namespace torvane

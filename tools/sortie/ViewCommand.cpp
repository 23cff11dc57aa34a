/*
 * Builds a scenario's scenery with a ship at rest, photographs it and joins the pictures into one
 * PNG, two abreast. The views come either from --shots, where Aim places the camera for each, or
 * from --tour, where a RotateAR4Test camera circles stops copied from named objects. Both fill the
 * same list of pictures, which Run lays out at the end.
 */
#include "sortie/ViewCommand.h"

#include "aircraft/traffic/TrajectoryControllerSimple.h"
#include "cameras/RotateAR4Test.h"
#include "content/scenery/Scenarios.h"
#include "engine/core/Data.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "navigation/KW_WeatherSet.h"
#include "sortie/FrameTimes.h"
#include "sortie/ThrowawayGame.h"

namespace torvane {

namespace {

// With "at", both points are in the place's own space and turn with it; without it they are world
// points. A missing "to" looks at the origin of whichever space applies, and a missing "hour"
// means 15.
void Aim(SceneObject& camera, const Data& shot) {
    const SceneObject* place = shot["at"] ? Scene::Find(shot["at"].As<std::string>()) : nullptr;
    // Without this, a mistyped name would fall through to world coordinates and picture the wrong
    // spot.
    if (shot["at"] && !place) shot["at"].Fail("no such object");
    const auto inWorld = [&](Vec3 point) { return place ? place->TransformPoint(point) : point; };
    // The position is set first, because the direction to look in depends on it.
    camera.SetPosition(inWorld(shot["from"].As<Vec3>()));
    camera.LookAt(inWorld(shot["to"].Or(Vec3())));
    KW_WeatherSet::instance->LoadWeather({shot["hour"].Or(15.0f), KW_WeatherType::Clear, KW_CloudType::Few, 4000, 0, 0},
                                         true);
}

} // namespace

void ViewCommand::Describe(OptionList& options) {
    options.Required("--out", out, "The picture to write, with the shots two abreast");
    options.Optional("--shots", shots, "Such as \"{at: ARP1, from: [0, 90, 2200], to: [0, 0, 0], hour: 19}, {...}\"");
    options.Optional("--tour", tour, "In place of the shots: places to circle in turn, such as ARP1,OIL,PRT");
    options.Optional("--scenario", scenario, "islands or canyon");
    options.Optional("--carrier", carrier, "The ship at the start of the route");
    options.Optional("--frames", frames, "Time this many frames of each shot");
    options.Size(display);
}

// Needs the view scene to be entered already, since both the places and the main camera are looked
// up in it.
std::vector<Image> ViewCommand::Tour(ThrowawayGame& game) const {
    // A stop at each place, faced as the place is.
    SceneObject& row = Scene::Create("Tour");
    for (const std::string_view name : Text::Split(tour, ',')) {
        const SceneObject* place = Scene::Find(name);
        if (!place) throw std::runtime_error(fmt::format("the scenery has no object {}", name));
        SceneObject& stop = row.AddChild(name);
        stop.SetPosition(place->Position());
        stop.SetRotation(place->Rotation());
    }
    auto& camera = Scene::Find("MainCamera")->Add<RotateAR4Test>();
    camera.buildings = &row;
    KW_WeatherSet::instance->LoadWeather({15, KW_WeatherType::Clear, KW_CloudType::Few, 4000, 0, 0}, true);
    // Half way round each dwell, after the first, which waits a second for the aircraft that a view has not.
    std::vector<Image> pictures;
    // For a dwell of D seconds the captures fall at 1 + D/2, 1 + 3D/2 and so on, one in the middle
    // of each stop.
    game.Advance(1 + RotateAR4Test::Dwell / 2);
    for (int child = 0; child < row.ChildCount(); ++child) {
        pictures.push_back(game.Capture());
        game.Advance(RotateAR4Test::Dwell);
    }
    return pictures;
}

int ViewCommand::Run() {
    if (shots.empty() == tour.empty()) throw std::runtime_error("give either --shots or --tour");
    // The brackets make one list of the comma-separated shots. On a tour the text is empty, so the
    // list is too and the shot loop below does nothing.
    const Data list = Data::Parse("[" + shots + "]", "--shots");
    ThrowawayGame game(display);
    Scene::Register("view", [this](SceneObject& scene) {
        BuildScenery(scene, scenario);
        auto& helm = *Scene::Instantiate("Carriers/" + carrier, &scene).Get<TrajectoryControllerSimple>();
        helm.Trajectory = scene.FindChild("TrajectoryCarrier");
        // With no random start and no speed the ship stays at the beginning of its route, so the
        // same shot finds it in the same place.
        helm.RandomStart = false;
        helm.TargetSpeed = 0;
        scene.AddChild("MainCamera").Add<Camera>();
    });
    game.Enter("view");
    // Long enough for the smoke to rise.
    game.Advance(45);

    std::vector<Image> pictures;
    if (!tour.empty()) pictures = Tour(game);
    for (int cell = 0; cell < list.Size(); ++cell) {
        Aim(*Scene::Find("MainCamera"), list[cell]);
        game.Advance(3);
        pictures.push_back(game.Capture());
        // Numbered from 1, and timed once the picture has been taken.
        if (frames > 0) PrintFrameTimes(fmt::format("shot {}", cell + 1), frames);
    }
    if (pictures.empty()) throw std::runtime_error("nothing to picture");
    const int count = static_cast<int>(pictures.size()), columns = std::min(count, 2);
    // Rounds the rows up: three pictures make two columns and two rows, the third at the lower
    // left. A single picture gets a sheet of its own size.
    Image sheet(display.Width * columns, display.Height * ((count + 1) / 2));
    for (int cell = 0; cell < count; ++cell) {
        const Image& picture = pictures[cell];
        const int left = cell % columns * picture.Width, bottom = sheet.Height - (cell / columns + 1) * picture.Height;
        // Copies whole rows. Row 0 is the lowest, which is why `bottom` is measured down from the
        // sheet's height.
        for (int y = 0; y < picture.Height; ++y)
            std::copy_n(&picture.At(0, y), picture.Width, &sheet.At(left, bottom + y));
    }
    sheet.SavePng(out);
    return 0;
}

} // namespace torvane

#include "content/scenery/Scenarios.h"

#include "aircraft/traffic/TrajectoryTrigger.h"
#include "content/environment/Environment.h"
#include "content/flight/FlightScene.h"
#include "content/scenery/Airfields.h"
#include "content/scenery/Carriers.h"
#include "content/scenery/Fixtures.h"
#include "content/scenery/Land.h"
#include "content/scenery/Props.h"
#include "content/scenery/Volcano.h"
#include "engine/render/Graphics.h"
#include "engine/render/ProceduralTexture.h"
#include "engine/scene/Scene.h"
#include "game/scene/Layers.h"
#include "game/scene/back.h"
#include "navigation/TargetTag.h"
#include "world/sea/WavePicture.h"
#include "world/sky/CloudPictures.h"

#include <fmt/format.h>

namespace torvane {

namespace {

void BuildCarrierRoute(SceneObject& scene, const std::vector<Vec2>& places) {
    // Wider than the ship's turning circle, so that it cannot orbit a point.
    constexpr float Reach = 400;
    SceneObject& route = scene.AddChild("TrajectoryCarrier");
    for (Vec2 place : places)
        Fixtures::AddTrigger(route, fmt::format("TRJ{}", route.ChildCount()), {place.x, 0, place.y},
                             SphereShape{Reach});
    for (int i = 0; i < route.ChildCount(); ++i) {
        route.Child(i).Get<Collider>()->MeetsTriggersOnly = true;
        auto& point = route.Child(i).Add<TrajectoryTrigger>();
        point.TriggerColliderName = CarrierRouteCollider;
        point.NextTarget = &route.Child((i + 1) % route.ChildCount());
    }
}

void BuildPlace(SceneObject& scene, const std::string& name, const Data& entry, const Land& land) {
    const Data at = entry["At"];
    const Vec3 position = at.Size() == 2 ? land.At(at.As<Vec2>()) : at.As<Vec3>();
    SceneObject& place = Fixtures::AddPoint(scene, name, position, entry["Heading"].Or(0.0f));
    place.Layer = Layers::Ground;
    if (entry["Airbase"].Or(false)) Airfields::BuildAirbase(place);
    if (entry["Strip"]) Airfields::BuildStrip(place, entry["Strip"].As<float>());
    if (entry["Volcano"]) BuildVolcano(place, entry["Volcano"].As<float>());
    if (entry["Target"].Or(false)) place.Add<TargetTag>(name, entry["Airbase"].Or(false));
    Fixtures::AddReplayCameras(place, entry["Cameras"]);
    if (!entry["Props"]) return;

    Props props;
    props.Add(entry["Props"]);
    // Not ground: flying under a bridge or over a crane must not change the height that the pilot is held to.
    props.Build(place, "Buildings").SetLayerRecursively(Layers::Default);
}

/// What `BuildScenery` and the flight over it keep for a later load: the ground's heights and pictures, the sky's and
/// the sea's, which are sent to the card ahead too, and the models of the aircraft parked on the ground and on the
/// ships.
void PrepareScenery(std::string_view scenario) {
    const Data data = Data::Load(fmt::format("scenery/{}/places.yaml", scenario));
    const Land land(scenario);
    land.Prepare();
    if (Graphics::IsAvailable())
        for (const auto& picture : {NoiseTexture(), CloudLayerPicture(), CloudPuffPicture(), WavePicture()})
            Graphics::SendAhead(picture);
    PrepareCarriers();
    bool airbase = false;
    for (const auto& [name, entry] : data["Places"].Entries()) {
        airbase = airbase || entry["Airbase"].Or(false);
        if (!entry["Props"]) continue;
        Props props;
        props.Add(entry["Props"]);
        props.PrepareParked();
    }
    if (airbase) Airfields::PrepareAirbase();
}

} // namespace

void BuildScenery(SceneObject& scene, std::string_view scenario) {
    const Data data = Data::Load(fmt::format("scenery/{}/places.yaml", scenario));
    BuildSky(scene);
    BuildClouds(scene);
    const Land land(scenario);
    land.Build(scene, BuildSea(scene));
    BuildCarrierRoute(scene, data["CarrierRoute"].AsList<Vec2>());
    for (const auto& [name, entry] : data["Places"].Entries()) BuildPlace(scene, name, entry, land);
}

void RegisterScenarios() {
    Scene::Register("scene0", [](SceneObject& scene) { scene.AddChild("Back").Add<back>(); });
    for (const auto& scenario : {std::pair("scene1", "islands"), {"scene2", "canyon"}}) {
        Scene::Register(scenario.first, [folder = scenario.second](SceneObject& scene) {
            BuildScenery(scene, folder);
            BuildFlightFrame(scene);
        });
        Scene::RegisterPreparation(scenario.first, [folder = scenario.second] { PrepareScenery(folder); });
    }
}

} // namespace torvane

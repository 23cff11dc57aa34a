/*
 * Assembles the flight over the real world. The scene's builder makes sky and sea, then the world
 * with its land grid, polar grid and detailed zone, then the flight's frame, and at last the
 * approach beam and the weather. Both grids come from the same templates and differ only in their
 * manager, tile and surface types and in their noise image. The managers are switched off before
 * they are filled, so they do not run half built.
 */
#include "content/world/WorldScene.h"

#include "airports/KAirportCompactDatabase.h"
#include "content/environment/Environment.h"
#include "content/flight/FlightScene.h"
#include "content/world/Landmarks.h"
#include "engine/core/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/scene/Layers.h"
#include "navigation/KW_AccurateILSCalculator.h"
#include "navigation/KW_NavigationManager.h"
#include "navigation/KW_RemoteMeteo.h"
#include "world/KW_WorldManager.h"
#include "world/terrain/KW_TerrainManager.h"
#include "world/terrain/KW_TerrainManagerHD.h"
#include "world/terrain/KW_TerrainManagerPolar.h"
#include "world/terrain/KW_TerrainPart.h"
#include "world/terrain/LandSurface.h"

#include <fmt/format.h>

namespace torvane {
namespace {

constexpr float ZoneCloudHeight = 3200;
constexpr const char* LayoutsFile = "kworld/data/layouts.txt";

// The surface is given the terrain on its own object, so the terrain has to be added first.
template <class Surface>
TileSurface& AddSurface(SceneObject& object, const TileGrid& grid) {
    auto& terrain = object.Add<Terrain>(std::make_shared<HeightField>(Tiles::Vertices, Vec3(1)));
    terrain.HiddenBelow = -2;
    return object.Add<Surface>(grid, terrain);
}

template <class Tile, class Surface>
TerrainTile& BuildTile(SceneObject& object, TileGrid& grid) {
    SceneObject& ground = object.AddChild("Terrain");
    // Landmarks look for the ground in this layer; on another one they would find nothing to rest
    // on.
    ground.Layer = Layers::Ground;
    ground.SetActive(false);

    // The tile's behaviour sits on the parent, so it stays active while its ground is still
    // switched off.
    auto& tile = object.Add<Tile>();
    tile.TerrainManager = &grid;
    tile.Surface = &AddSurface<Surface>(ground, grid);
    // The collider takes the heights of the surface's own terrain, so what is touched matches what
    // is drawn. The surface must therefore exist before it.
    ground.Add<Collider>(TerrainShape{tile.Surface->Ground().Heights});
    // The grid is lowered by the sea level and this raises the clouds by the same amount, so the
    // two cancel out and the clouds' origin is back at the world's zero height.
    tile.CloudsTransform = &object.AddChild("Clouds", AxisY * WorldHeights::SeaLevel);
    tile.Elements = &object.AddChild("Elements");
    return tile;
}

template <class Manager, class Tile, class Surface>
TileGrid& BuildGrid(SceneObject& world, std::string_view name, std::string_view noise) {
    SceneObject& object = world.AddChild(name, -AxisY * WorldHeights::SeaLevel);
    object.SetActive(false);
    TileGrid& grid = object.Add<Manager>(Image::Load(noise));
    // Names count from 1 and the array from 0: `terrainPart[0]` is "Tile1".
    for (int i = 0; i < TileGrid::TileCount; ++i)
        grid.terrainPart[i] = &BuildTile<Tile, Surface>(object.AddChild(fmt::format("Tile{}", i + 1)), grid);

    grid.Distance = &object.AddChild("DistantGround").Add<DistantGround>();
    grid.Distance->Grid = &grid;
    // The distant ground gets its patches through this action and need not know which surface type
    // the grid uses. The handle is followed without a test, so the action may run only while the
    // grid lives.
    grid.Distance->BuildSurface = [owner = Handle<TileGrid>(&grid)](SceneObject& patch) {
        AddSurface<Surface>(patch, *owner);
    };
    return grid;
}

KW_TerrainManagerHD& BuildZoneManager(SceneObject& world) {
    SceneObject& object = world.AddChild("TerrainManagerHD");
    object.SetActive(false);
    auto& manager = object.Add<KW_TerrainManagerHD>();
    manager.HDTerrain = &object.AddChild("HDTerrain");
    manager.HDElements = &object.AddChild("HDElements");
    // Unlike the two grids, this manager is not lowered by the sea level, so the height counts
    // straight from the world's origin.
    manager.CloudsTransform = &object.AddChild("Clouds", AxisY * ZoneCloudHeight);
    return manager;
}

void BuildWorld(SceneObject& world) {
    auto& manager = world.Add<KW_WorldManager>();
    manager.settings = Image::Load("kworld/settings.png");
    manager.Airs = &world.AddChild("Airs");
    manager.AirportCompactDatabase = &world.Add<KAirportCompactDatabase>(Assets::Read(LayoutsFile), LayoutsFile);
    manager.TerrainManager = &BuildGrid<KW_TerrainManager, KW_TerrainPart, LandSurface>(
        world, "TerrainManager", "kworld/scene/height_noise.png");
    manager.TerrainManagerPolar = &BuildGrid<KW_TerrainManagerPolar, KW_TerrainPartPolar, IceSurface>(
        world, "TerrainManagerPolar", "kworld/scene/polar_noise.png");
    manager.TerrainManagerHD = &BuildZoneManager(world);
}

/// The camera through which the navigation measures an approach to a runway. It draws nothing: its field of view is
/// the beam's height and width, its far plane the length of the approach and its near plane the zone at the
/// threshold.
void AddApproachBeam(SceneObject& scene) {
    constexpr float BeamDegrees = 8, Approach = 20000, Threshold = 1000; // Metres.
    // Must exist by now, since the result is followed without a test.
    SceneObject& navigation = *scene.FindChild("NavigationManager");
    SceneObject& beam = navigation.AddChild("ILSPov");
    auto& camera = beam.Add<Camera>();
    camera.FieldOfView = BeamDegrees;
    // A square view keeps the beam as wide as it is high, whatever the screen's shape. With 4
    // degrees to each side it reaches about 70 metres from its axis at the threshold and about
    // 1,400 at the far end.
    camera.FixedAspect = 1;
    camera.NearClip = Threshold;
    camera.FarClip = Approach;
    camera.SetEnabled(false);
    navigation.Get<KW_NavigationManager>()->AccurateILSCalculator = &beam.Add<KW_AccurateILSCalculator>();
}

} // namespace

void RegisterWorldScene() {
    // Registered along with the scene, so that the templates are there before the scene is first
    // built.
    RegisterLandmarks();
    Scene::Register("scene6", [](SceneObject& scene) {
        BuildSky(scene);
        BuildSea(scene);
        BuildWorld(scene.AddChild("World"));
        BuildFlightFrame(scene);
        // Comes after the calls that fill the scene, because it looks up the navigation manager
        // among the scene's children.
        AddApproachBeam(scene);
        scene.AddChild("Meteo").Add<KW_RemoteMeteo>();
    });
}

} // namespace torvane

#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "world/KW_Main.h"
#include "world/KW_WorldPart.h"
#include "world/WorldHeights.h"

namespace torvane {

class IUpdateProgress;
class KAirportCompactDatabase;
class KW_TerrainManagerBase;
class Texture;
struct Material;

enum class KW_TerrainMode { None, Standard, Polar, HD };

/// The keeper of a scene that is flown over the real world. It knows where on the globe the aircraft is, loads the
/// block of 2 x 2 quadros around that place, hands the ground over to the terrain manager that suits it, and keeps
/// everything near the scene's origin as the terrain moves on. In the scene +x is east, +z north and y = 0 the sea.
class KW_WorldManager : public Behaviour {
public:
    /// Beyond this latitude the world's grid gives way to polar ice.
    static constexpr float PolarLatitude = 75;

    static inline Handle<KW_WorldManager> instance;
    /// Raised as the terrain starts to load: a screen that follows the load shows itself and hands back its bar.
    static inline Event<IUpdateProgress*&> TerrainLoadStarted;

    // Set by the scene.

    Image settings; ///< See `KW_WorldPart`.
    /// Its children move with the origin: air elements and reference points.
    Handle<SceneObject> Airs;
    Handle<KW_TerrainManagerBase> TerrainManager, TerrainManagerPolar, TerrainManagerHD;
    Handle<KAirportCompactDatabase> AirportCompactDatabase;
    std::shared_ptr<Material> HaloMaterial; ///< Of the runway lights.

    // Where the aircraft is; kept up by the terrain manager.

    float CurrentLatitude = 0, CurrentLongitude = 0;
    float PoleHeading = 0; ///< Near a pole, the scene heading of true north; otherwise 0.

    // What was last loaded.

    KW_TerrainMode TerrainMode = KW_TerrainMode::None;
    int QuadroX = 0, QuadroY = 0;                     ///< The block's south-west quadro,
    int PxAbsQuadroStartX = 0, PxAbsQuadroStartY = 0; ///< and its first pixel.
    float MapCenterLongitude = 0, MapCenterLatitude = 0;
    WorldHeights Heights;           ///< The block and the quadros around it.
    std::shared_ptr<Texture> World; ///< The height images of the block alone, 512 pixels square.
    std::vector<KW_WorldPart> WorldParts;
    KW_WorldPart* CurrentWorldPart = nullptr;
    std::optional<KW_ZoneHD> CurrentZoneHD;
    std::vector<std::shared_ptr<KW_Airport>> Airports;
    std::vector<KW_Building> Buildings;
    std::vector<KW_Weather> Weathers;
    /// The block's airports, then the flight plan's other points.
    std::vector<std::shared_ptr<KW_Waypoint>> Waypoints;
    /// The air elements, and the airports and landmarks of the tiles.
    std::vector<Handle<SceneObject>> InstantiatedElements;

    void OnCreate() override;
    void OnStep(float dt) override;

    /// Shows the view "LoadingTerrain" and loads the world around a place over the next frames. At the end the
    /// aircraft is put over that place, at the height that it has.
    void LoadWorld(float latitude, float longitude);
    bool IsLoading() const;
    bool Polar() const { return TerrainMode == KW_TerrainMode::Polar; }
    KW_Coordinate CurrentCoordinate() const { return {CurrentLongitude, CurrentLatitude}; }
    /// -1 outside the block.
    int CurrentTextureSet() const { return CurrentWorldPart ? CurrentWorldPart->TextureSet : -1; }
    /// The size of a terrain tile, metres; 0 in a mode without tiles.
    float LatitudeHeight() const;
    float LongitudeWidth() const { return LatitudeHeight(); }
    /// Takes the block's share of the world's weather reports again, after they were renewed.
    void RefreshWeathers();
    /// Finds the part that the aircraft is now in.
    void RefreshTerrainsSizeAndTextureSet();

    /// Good until the origin next shifts.
    Vec3 WorldPositionFromCoords(float latitude, float longitude, float altitude = 0) const;
    /// Shifts the origin: moves the aircraft, the cameras and the children of `Airs`.
    void MoveWorldAirsDelta(Vec3 delta);
    /// Moves the aircraft so that nothing takes the move for speed.
    void ChangeAircraftPosition(Vec3 position);
    /// Shifts the origin so that the aircraft is over the current coordinate.
    void Repos();

    /// Sets a template flying `altitude` metres above the ground at a waypoint, as a navigation target named after
    /// it; unless one of that name is there already.
    void AddAirElement(const KW_Waypoint& element, std::string_view resourceName, bool isVisibleInRadar,
                       float altitude = 3000);
    /// Forgets an element, which the caller destroys.
    void RemoveElement(const SceneObject& element);

private:
    KW_TerrainManagerBase* ActiveTerrain() const;
    void LoadBlock();
    void AddWorldPart(int quadroX, int quadroY);
    std::optional<KW_ZoneHD> ZoneHere() const;
    void LoadTerrain(KW_TerrainMode mode);
    void CheckZones();
    void MoveSkyHere() const;
};

} // namespace torvane

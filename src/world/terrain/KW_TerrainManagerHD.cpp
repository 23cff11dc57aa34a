/*
 * Loads a hand-made zone in stages: one ground part per stage, then the elements and the clouds
 * together. BeginLoad must run first, because the stage count, template paths and both coordinate
 * conversions read the zone it copies. Locate and WorldPositionFromCoords undo each other, since
 * both scale by the zone centre's latitude.
 */
#include "world/terrain/KW_TerrainManagerHD.h"

#include "navigation/TargetTag.h"
#include "world/KW_AdditionalLevelObject.h"
#include "world/KW_WorldManager.h"
#include "world/TryInstantiate.h"
#include "world/terrain/ScatterClouds.h"
#include "world/terrain/Tiles.h"

namespace torvane {
namespace {

constexpr float CloudReach = 62'500;
constexpr float FewestClouds = 100, MostClouds = 200; ///< Under an overcast sky.

} // namespace

void KW_TerrainManagerHD::BeginLoad(const KW_Coordinate& /*place*/) {
    zone = KW_WorldManager::instance->CurrentZoneHD.value();
    Log::Info("LoadWorldHD {}", zone.ID);
}

void KW_TerrainManagerHD::RunStage(int stage) {
    // Stages count from 0 and templates from 01: with 3 parts, stages 0 to 2 load Terrain01 to
    // Terrain03, and stage 3 the rest.
    if (stage < zone.Parts) {
        TryInstantiate(fmt::format("kworld/HD/{}/Terrain{:02}", zone.ID, stage + 1), *HDTerrain);
    } else {
        LoadElements();
        ScatterClouds(*CloudsTransform, FewestClouds, MostClouds, {Vec2(-CloudReach), Vec2(2 * CloudReach)}, 0);
    }
}

void KW_TerrainManagerHD::LoadElements() {
    const std::string path = fmt::format("kworld/HD/{}/Elements", zone.ID);
    Log::Info("Load {}", path);
    if (SceneObject* elements = TryInstantiate(path, *HDElements))
        for (const TargetTag* tag : elements->GetAllInChildren<TargetTag>())
            KW_Main::LoadAdditionalObjecs(tag->Object().Name, tag->Object());
}

void KW_TerrainManagerHD::Clear() {
    HDTerrain->DestroyChildren();
    HDElements->DestroyChildren();
}

KW_Coordinate KW_TerrainManagerHD::Locate(Vec3 aircraft) {
    const Vec2 degrees = Horizontal(aircraft) / Tiles::MetresPerDegree(zone.Latitude);
    return {std::remainder(zone.Longitude + degrees.x, 360.0f), zone.Latitude + degrees.y};
}

Vec2 KW_TerrainManagerHD::WorldPositionFromCoords(const KW_Coordinate& place) const {
    // Wrapping the difference takes the short way over the date line: from 179 to -179 is 2
    // degrees, not -358.
    const Vec2 degrees(std::remainder(place.Longitude - zone.Longitude, 360.0f), place.Latitude - zone.Latitude);
    return degrees * Tiles::MetresPerDegree(zone.Latitude);
}

} // namespace torvane

/*
 * Runs a flat tile grid near a pole and derives the aircraft's coordinate from its offset to a
 * pole point in the scene. BeginLoad sets the hemisphere, pole point and start longitude on which
 * both conversions rely. Locate also publishes the pole's heading, which TurnToTrueNorth needs
 * when Leave hands over to a fresh world load.
 */
#include "world/terrain/KW_TerrainManagerPolar.h"

#include "aircraft/Aircraft.h"
#include "engine/physics/RigidBody.h"
#include "levels/Level.h"
#include "world/KW_WorldManager.h"

namespace torvane {
namespace {

/// Degrees from the pole beyond which the ice is left, flying along z and flying along x.
constexpr float ReachAlongZ = 16, ReachAlongX = 15;
constexpr float ReloadInterval = 1;

} // namespace

void KW_TerrainManagerPolar::BeginLoad(const KW_Coordinate& place) {
    hemisphere = Sign(place.Latitude);
    // Latitude 80 puts the pole 10 degrees ahead, at z = 1,116,560; latitude -80 puts it as far
    // behind.
    poloPosition = AxisZ * (90 * hemisphere - place.Latitude) * MetresPerDegree;
    polarStartLongitude = place.Longitude;
    Arrange({}, TileSize);
}

void KW_TerrainManagerPolar::RunStage(int stage) {
    if (stage < TileCount) LoadTile(stage);
    else setNeighbors();
}

KW_Coordinate KW_TerrainManagerPolar::Locate(Vec3 aircraft) {
    // True north points to the pole in the north but away from it in the south, hence the sign.
    const Vec3 north = (poloPosition - aircraft) * hemisphere;
    const float poleHeading = std::atan2(north.x, north.z) * RadToDeg;
    KW_WorldManager::instance->PoleHeading = poleHeading;
    return {SignedAngle(polarStartLongitude - hemisphere * poleHeading),
            hemisphere * (90 - Length(north) / MetresPerDegree)};
}

Vec2 KW_TerrainManagerPolar::WorldPositionFromCoords(const KW_Coordinate& place) const {
    const float poleHeading = hemisphere * (polarStartLongitude - place.Longitude);
    // Negative in the south, where the place lies on the north side of its pole.
    const float northToPole = (90 * hemisphere - place.Latitude) * MetresPerDegree;
    return Horizontal(poloPosition) - Vec2(SinDeg(poleHeading), CosDeg(poleHeading)) * northToPole;
}

void KW_TerrainManagerPolar::Leave(glm::ivec2 direction) {
    KW_WorldManager& world = *KW_WorldManager::instance;
    if (90 - std::abs(world.CurrentLatitude) > (direction.x == 0 ? ReachAlongZ : ReachAlongX)) {
        TurnToTrueNorth();
        return world.LoadWorld(world.CurrentLatitude, world.CurrentLongitude);
    }
    // The pole point must move by the same step as the scene in Shift, or Locate would jump by a
    // tile.
    poloPosition -= Vec3(direction.x, 0, direction.y) * TileSize;
    Shift(direction, ReloadInterval);
}

/// Turns the aircraft and its cameras so that they keep their true heading once +z is north again.
void KW_TerrainManagerPolar::TurnToTrueNorth() {
    const Level& level = *Level::ActiveLevel;
    const float turn = -KW_WorldManager::instance->PoleHeading;
    RigidBody& body = level.ActiveAircraft->Body();
    // Turning the object leaves its velocity as it was, so the velocity is turned by the same
    // angle.
    body.Velocity = AngleAxis(turn, AxisY) * body.Velocity;
    const Vec3 pivot = level.ActiveAircraft->Object().Position();
    for (SceneObject* object : {&level.ActiveAircraft->Object(), level.CameraGroup.Get()}) {
        object->RotateAround(pivot, AxisY, turn);
        object->ResetInterpolation();
    }
}

} // namespace torvane

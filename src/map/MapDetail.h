#pragma once

#include "engine/core/Image.h"
#include "engine/scene/SceneObject.h"

#include <map>
#include <memory>
#include <string>

namespace torvane {

class Camera;
class MapMove;
class MeshRenderer;
class Texture;

/// The sharper layer of the route planner's map: once the view rests closer than `DetailZoom`, the 4 x 4 quadros
/// around its centre are drawn from their raw height images into one texture, a tile a frame, over the world picture;
/// closer than `AirspaceZoom`, the airspaces of the 2 x 2 central quadros show too. The watched map copy lies in a
/// space where the world is 4 units wide and 2.625 high, a quadro being 1/16 unit.
class MapDetail : public Behaviour {
public:
    static constexpr float DetailZoom = 0.1f, AirspaceZoom = 0.04f;
    static constexpr int Tiles = 4, TilePixels = 256, CacheSize = 12;

    Handle<Camera> cameraRef;
    Handle<MapMove> mapMove;
    Handle<SceneObject> map; ///< The copy watched; the detail quad is its child.
    Handle<MeshRenderer> detailQuad;
    Handle<MeshRenderer> Airspace00, Airspace10, Airspace01, Airspace11;

    /// Bumped by every request: a running load stops when it changes. A counter, since game time may stand still.
    int loadRequestReference = 0;
    std::shared_ptr<Texture> World;
    int quadro_x = 6, quadro_y = 6;
    int old_quadroX = -100, old_quadroY = -100;
    Vec3 currentMapDelta, newDetailMapDelta;
    std::string emptyElevationMap = "kworld/heights/heightdata_0.png";
    int airspace_quadro_x = -1, airspace_quadro_y = -1;
    int textured_QuadroX = -100, textured_QuadroY = -100;
    /// Encoded tiles by resource name, in the order they came.
    std::vector<std::pair<std::string, std::shared_ptr<const std::string>>> assetCache;

    void OnStart() override;

    /// Told after every pan step whether the map moves.
    void isMapMoving(bool isMoving);
    static int LerpQuadroX(int x);
    static int LerpQuadroY(int y);
    /// The block for a local position of the watched copy.
    static glm::ivec2 BlockAt(Vec3 local);
    static Vec3 DetailDeltaOf(glm::ivec2 block, float copyX);
    void WritePixel(const std::string& encoded, int blockX, int blockY);
    bool Showing() const;

private:
    Routine LoadDetail(int reference, int rx, int ry);
    Routine UpdateAirspace(int qx, int qy);
    std::shared_ptr<const std::string> Tile(int qx, int qy);
    void ClearAirspaces();
    float Zoom() const;
};

/// The airspace outlines of one quadro: rings around its airports, in the world picture's space of the planner, where
/// a quadro is 1/16 unit square.
std::shared_ptr<struct Mesh> LoadAirspaces(int quadroX, int quadroY);

} // namespace torvane

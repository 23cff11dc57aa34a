/*
 * Pans a wrapping map: a step moves the first copy, limited only vertically, then strayed pins are
 * carried over, the second copy is placed beside the first and the bounds are recomputed. The
 * bounds come last because the two copies may have changed places, and they are read from `Map1`.
 */
#include "map/MapMoveWorld.h"

#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "map/MapDetail.h"
#include "map/MapManager.h"

namespace torvane {

void MapMoveWorld::SetOffset(Vec2 offset) {
    if (!Map1) return;
    if (glm::dot(offset, offset) < 1e-10f) {
        if (mapDetail) mapDetail->isMapMoving(false);
        return UpdateBounds();
    }
    if (mapDetail) mapDetail->isMapMoving(true);
    Settings::SetFloat("MapMoveWorld_x", offset.x);
    Settings::SetFloat("MapMoveWorld_y", offset.y);

    const Vec3 scale = MapScale();
    const float z = Zoom();
    offset.y = std::clamp(offset.y, -(2 - z) / 2, (2 - z) / 2);
    Map1->Move({offset.x * scale.x, offset.y * scale.y, 0});
    Vec3 at = Map1->Position();
    const float spanY = std::abs((1 - z) / 2 * scale.y);
    at.y = std::clamp(at.y, -spanY, spanY);
    Map1->SetPosition(at);

    RepositionDoubleMap();
    PlaceSecondCopy();
    UpdateBounds();
}

void MapMoveWorld::RepositionDoubleMap() {
    auto* manager = Object().Get<MapManager>();
    if (!manager || !manager->PinsHolder || !Map1) return;
    const float width = ScreenSize().x, worldWidth = Map1->Scale().x;
    for (SceneObject* pin : manager->PinsHolder->Children()) {
        // A pin may lie a fifth of the screen past either edge before it moves by one world width.
        const float x = MapCamera().WorldToScreen(pin->Position()).x;
        if (x > 1.2f * width) pin->Move({-worldWidth, 0, 0});
        else if (x < -0.2f * width) pin->Move({worldWidth, 0, 0});
    }
}

void MapMoveWorld::PlaceSecondCopy() {
    if (!Map2) return;
    const float width = Map1->LocalScale().x;
    const bool east = Map1->Position().x >= 0;
    Map2->SetPosition(Map1->Position() + Vec3(east ? -width : width, 0, 0));
    // With a width of 2, the first copy at 1.9 puts the second at -0.1 and nothing changes; at 2.1
    // the second is at 0.1, past the centre, and they swap.
    if (east ? Map2->Position().x <= 0 : Map2->Position().x >= 0) return;
    // The other copy is now the nearer to the centre: it becomes the first, and takes the pins along.
    auto* manager = Object().Get<MapManager>();
    std::swap(Map1, Map2);
    if (manager && manager->PinsHolder) manager->PinsHolder->SetParent(Map1.Get());
}

} // namespace torvane

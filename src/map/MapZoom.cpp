/*
 * Moves the map by handing MapMove an offset and a zoom. The ZoomImmediate calls do this in one
 * step. The Zoom calls store a target in coordinate and zoomTarget, then Start enables the
 * behaviour, and OnFrame carries the map there until the time is up. MapMove is disabled for the
 * run, and the map's object gets Map_StartMove and Map_EndMove around it.
 */
#include "map/MapZoom.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "map/MapManager.h"
#include "map/MapMoveWorld.h"

namespace torvane {

void MapZoom::OnCreate() {
    mapMove = Object().Get<MapMove>();
    SetEnabled(false);
}

void MapZoom::SetCameras(float zoom) {
    if (mapMove) mapMove->SetZoom(zoom);
    if (Camera2) Camera2->OrthographicSize = zoom;
}

Vec3 MapZoom::TargetFor(float latitude, float longitude) const {
    // A manager on this object comes first; the active one stands in where the object has none.
    const MapManager* manager = Object().Get<MapManager>();
    if (!manager) manager = MapManager::ActiveMapManager.Get();
    const Vec3 r = manager->CalculateRelativePosition(latitude, longitude);
    const Vec2 screen = MapMove::ScreenSize();
    // The place's relative position is negated, because the map must move the opposite way to
    // bring it in. The first term shifts the aim sideways by XOffset half-widths of the view:
    // XOffset 0.2, zoom 0.6 and a 1920 by 1080 screen give 0.2 * 0.6 * 1.78 * 0.5, about 0.107.
    return {mapMove->XOffset * mapMove->Zoom() * screen.x / screen.y * 0.5f - r.x, -r.y, 0};
}

void MapZoom::ZoomImmediate(float target) {
    zoomTarget = target;
    SetCameras(target);
    if (mapMove) mapMove->UpdateBounds();
}

void MapZoom::ZoomImmediate(float latitude, float longitude, float target) {
    if (!mapMove || !mapMove->Map1) return;
    // The zoom goes first, since TargetFor reads it back from MapMove for the sideways shift.
    SetCameras(target);
    coordinate = TargetFor(latitude, longitude);
    const Vec3 at = mapMove->Map1->Position(), scale = mapMove->Map1->LocalScale();
    // The distance still to go is divided by the map's scale: 3 scene units at scale 2 become an
    // offset of 1.5.
    mapMove->SetOffset({(coordinate.x - at.x) / scale.x, (coordinate.y - at.y) / scale.y});
}

void MapZoom::ZoomImmediate(float latitude, float longitude) {
    if (mapMove) ZoomImmediate(latitude, longitude, mapMove->Zoom());
}

void MapZoom::Zoom(float latitude, float longitude, float target) {
    if (!mapMove || !mapMove->Map1) return;
    // On the wrapping map, head for the nearer copy.
    if (dynamic_cast<MapMoveWorld*>(mapMove.Get())) {
        const float x = mapMove->Map1->Position().x;
        // With the map left of the origin, longitude -170 becomes 190; with it right of the
        // origin, 170 becomes -190.
        if (longitude < -90 && x < 0) longitude += 360;
        else if (longitude > 90 && x > 0) longitude -= 360;
    }
    zoomTarget = target;
    coordinate = TargetFor(latitude, longitude);
    Start();
}

void MapZoom::Zoom(float latitude, float longitude) {
    if (mapMove) Zoom(latitude, longitude, mapMove->Zoom());
}

void MapZoom::ZoomAndReset(float latitude, float longitude) {
    reset = true;
    Zoom(latitude, longitude);
}

void MapZoom::Zoom(float target) {
    if (!mapMove) return;
    reset = false;
    zoomTarget = target;
    Start();
}

void MapZoom::Start() {
    mapMove->SetEnabled(false);
    Object().Send("Map_StartMove");
    timeLeft = Duration;
    // Without a fresh start time, the first frame would subtract all the time since the last run
    // and end the move at once.
    lastTime = Time::Real();
    SetEnabled(true);
}

void MapZoom::OnFrame(float /*dt*/) {
    if (!mapMove || !mapMove->Map1) return SetEnabled(false);
    const float now = Time::Real();
    // On the last frame this drops below zero, so the share is clamped to 1 and the map lands on
    // the target. Halfway, with 0.25 s left, the share is only 0.5 to the fourth power, 0.0625.
    timeLeft -= now - lastTime;
    lastTime = now;
    // Each frame covers this share of what is left.
    const float elapsed = 1 - timeLeft / Duration, e = Clamp01(elapsed * elapsed * elapsed * elapsed);
    const Vec3 p = mapMove->Map1->Position(), scale = mapMove->Map1->LocalScale();
    const Vec3 q = p + (coordinate - p) * e;
    mapMove->SetOffset({(q.x - p.x) / scale.x, (q.y - p.y) / scale.y});
    SetCameras(Lerp(mapMove->Zoom(), zoomTarget, e));
    if (timeLeft >= 0) return;

    SetEnabled(false);
    SetCameras(zoomTarget);
    mapMove->SetEnabled(true);
    mapMove->UpdateBounds();
    Object().Send("Map_EndMove");
    if (reset) {
        reset = false;
        // While FirstMoved is false, PinAircraft centres the map on the aircraft every frame.
        if (MapManager::ActiveMapManager) MapManager::ActiveMapManager->FirstMoved = false;
    }
}

} // namespace torvane

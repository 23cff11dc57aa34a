#include "map/KW_Route.h"

#include "engine/render/Camera.h"
#include "map/KLineRender.h"
#include "map/MapManager.h"
#include "map/MapMove.h"
#include "world/KW_Main.h"

namespace torvane {

namespace {

/// Scene units of line width per unit of zoom, and at no zoom.
constexpr float WidthPerZoom = 0.1f, BaseWidth = 0.005f;
/// How far before the map the line lies.
constexpr float Lift = 5;

/// The end of a leg that crosses the date line, moved a world round so that the leg takes the short way.
float ShortWayEnd(float a, float c) {
    if (a < -100 && c > 100 && std::abs(c - 360 - a) < std::abs(c - a)) return c - 360;
    if (a > 100 && c < -100 && std::abs(c + 360 - a) < std::abs(c - a)) return c + 360;
    return c;
}

} // namespace

void KW_Route::OnCreate() {
    Listen("RouteChanged", [this] { DrawRoute(); });
    Listen("Map_EndMove", [this] {
        if (mapManager && mapManager->MapCamera().OrthographicSize != lastCameraSize) DrawRoute();
    });
}

void KW_Route::OnStart() {
    DrawRoute();
}

Vec3 KW_Route::getTransformedPoint(int copy, Vec2 coordinate) const {
    const SceneObject* map = mapManager->Move().Map1.Get();
    const Vec3 world = map->Position() + Vec3(WorldWidth * static_cast<float>(copy), 0, 0) +
                       mapManager->CalculateRelativePosition(coordinate.y, coordinate.x);
    return lineRendererMap1->Object().InverseTransformPoint(world) + Vec3(0, 0, -Lift);
}

void KW_Route::DrawRoute() {
    if (!lineRendererMap1 || !mapManager || !mapManager->Move().Map1) return;
    KLineRender& line = *lineRendererMap1;
    line.Clear();
    const float z = mapManager->MapCamera().OrthographicSize;
    const auto& points = KW_Main::FlightPlan.points;
    if (points.size() > 1)
        for (int copy = fromMapIndex; copy <= toMapIndex; ++copy) {
            Vec2 from = points.front()->Coordinate();
            for (std::size_t i = 1; i < points.size(); ++i) {
                const Vec2 to = points[i]->Coordinate();
                line.AddLine(getTransformedPoint(copy, from),
                             getTransformedPoint(copy, {ShortWayEnd(from.x, to.x), to.y}), z * WidthPerZoom + BaseWidth,
                             i > 1);
                from = to;
            }
        }
    line.BuildMesh();
    lastCameraSize = z;
}

} // namespace torvane

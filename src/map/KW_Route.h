#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

class KLineRender;
class MapManager;

/// The route line of the flight plan, drawn in three copies one world width apart so that it stays whole as the
/// wrapping map turns. It sits on the map camera's object and redraws when the route changes, or when the zoom that
/// its width follows does.
class KW_Route : public Behaviour {
public:
    static constexpr float WorldWidth = 4; ///< Scene units of the wrapping map's world.

    Handle<SceneObject> Map1;
    Handle<MapManager> mapManager;
    Handle<KLineRender> lineRendererMap1;
    int fromMapIndex = -1, toMapIndex = 1;
    float lastCameraSize = -1;

    void OnCreate() override;
    void OnStart() override;
    void DrawRoute();
    /// In the line batch's own space, before the map.
    Vec3 getTransformedPoint(int copy, Vec2 coordinate) const;
};

} // namespace torvane

#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

class Camera;
class MapMove;

/// Brings a place of the map to the view's centre and sets the zoom, at once or in an animation of half a second of
/// real time that starts slowly and ends exactly on the target. Input stops while it runs. It is disabled but then.
class MapZoom : public Behaviour {
public:
    static constexpr float Duration = 0.5f;

    Handle<Camera> Camera2;
    Vec3 coordinate; ///< Where `Map1` is to end.
    float zoomTarget = 0.6f;
    float timeLeft = 0;
    float lastTime = 0;
    bool reset = false; ///< Lets the in-flight map follow the aircraft again at the end.

    void OnCreate() override;
    void OnFrame(float dt) override;

    void ZoomImmediate(float zoomTarget);
    void ZoomImmediate(float latitude, float longitude, float zoomTarget);
    void ZoomImmediate(float latitude, float longitude);
    void Zoom(float latitude, float longitude, float zoomTarget);
    void Zoom(float latitude, float longitude);
    void ZoomAndReset(float latitude, float longitude);
    void Zoom(float zoomTarget);

private:
    Vec3 TargetFor(float latitude, float longitude) const;
    void SetCameras(float zoom);
    void Start();
    Handle<MapMove> mapMove;
};

} // namespace torvane

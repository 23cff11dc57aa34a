#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

class Camera;

/// Moves the map image under the map camera, which stays at the origin: its geometry (where each place of the world
/// image lies, which part is in view) and its input (the mouse drags and zooms with the right button, a finger drags,
/// two pinch). It lives on the map camera's object and tells the others there by message. Positions "normalised" are
/// fractions of the screen; z, the zoom, is the camera's orthographic half-height in scene units. Input runs on real
/// time, so the map works while the game stands still.
class MapMove : public Behaviour {
public:
    Handle<SceneObject> Map1; ///< Its position is the pan, its scale the map's size.
    bool Polar = true;
    Vec2 CurrentPosition;                ///< Longitude and latitude at the view's centre; the longitude is not wrapped.
    Vec2 CurrentImagePosition;           ///< World-image pixel at the view's centre.
    Vec2 CurrentBoundP1, CurrentBoundP2; ///< Lower left and upper right, longitudes wrapped.
    bool Frozen = false;                 ///< Drags do not pan and taps do not pick.
    Vec2 MapCenterStart;                 ///< Longitude and latitude at the centre while `Map1` is at the origin.
    Vec2 MapImageCenterStart;
    bool FixedHeight = true;
    float MapWidth = 360, MapHeight = 180; ///< Degrees, of the box of `IsInMap2`.
    float MinCameraSize = 0.025f, MaxCameraSize = 1;
    Handle<Camera> Camera2;
    int MapSizePixelsX = 512, MapSizePixelsY = 512; ///< World-image pixels in one unit of `Map1`'s own space.
    int WorldWidthPixels = 16384, WorldHeightPixels = 10752;
    float XOffset = 0; ///< The share of the screen's width that a side panel covers.
    float maxCameraSize = 1;

    // Input.
    Vec2 deltaPos, lastPos;
    float lastTime = 0;
    bool dragging = false;
    int mousedown = -1; ///< -1 none, 0 the left button (pan), 1 the right one (zoom).
    float lastDistance = 0;
    Vec2 touchCenter;
    float totalDragDifference = 0;
    bool beganOccur = false, beganTwoOccur = false;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame(float dt) override;

    Camera& MapCamera() const { return *camera; }
    float Zoom() const;
    void SetZoom(float zoom);

    void SetMapCenterStart(float latitude, float longitude);
    virtual void UpdateBounds();
    virtual void RepositionDoubleMap() {}
    /// Applies a pan step, in the map's own units, and keeps the map in view.
    virtual void SetOffset(Vec2 offset);

    bool IsInMap(float latitude, float longitude) const;
    bool IsInMap2(float latitude, float longitude) const;
    /// Of the world image's pixels, x east from 180° W and y north from its bottom edge.
    float CalculatePixelFromLongitude(float longitude) const;
    float CalculatePixelFromLatitude(float latitude) const;
    float CalculateLongitudeFromPixel(float x) const;
    float CalculateLatitudeFromPixel(float y) const;
    static float ReformAngle(float angle);
    /// True over a control of the interface.
    bool checkUi(float x, float y) const;

    /// Screen pixels.
    static Vec2 ScreenSize();

protected:
    Vec3 MapScale() const;

private:
    void MouseStep();
    void TouchStep();
    void PanStep();
    void ApplyZoom(float zoom);
    void Tell(std::string_view message) const;
    void Tell(std::string_view message, Vec2 position) const;

    Handle<Camera> camera;
};

} // namespace torvane

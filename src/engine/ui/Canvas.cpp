/*
 * Sets up an interface layer with its own orthographic camera and converts between pixels and
 * canvas units, whose origin is the screen's centre. The height in units is fixed, so only the
 * width varies with the window's shape.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Panel.h"

namespace torvane {
namespace {

constexpr float CameraDistance = 1000;

float PixelsPerUnit() {
    return Screen::Height() / Canvas::Height;
}

} // namespace

Canvas& Canvas::AddTo(SceneObject& object, int layer, int cameraDepth) {
    // Set before the camera is added, because a new child copies its parent's layer.
    object.Layer = layer;
    auto& camera = object.AddChild("Camera", {0, 0, -CameraDistance}).Add<Camera>();
    camera.Orthographic = true;
    camera.OrthographicSize = Height / 2;
    camera.NearClip = 1;
    // From 1000 units back, this shows depths from -999 to 1000 around the canvas.
    camera.FarClip = 2 * CameraDistance;
    camera.Depth = cameraDepth;
    camera.Layers = MaskOf(layer);
    camera.Clearing = Camera::Clear::Nothing;
    camera.UseFog = false;

    object.Add<Panel>();
    auto& canvas = object.Add<Canvas>();
    canvas.Viewer = &camera;
    return canvas;
}

Vec2 Canvas::Size() {
    return Screen::Size() / PixelsPerUnit();
}

Vec2 Canvas::FromScreen(Vec2 pixel) {
    return (pixel - Screen::Size() / 2.0f) / PixelsPerUnit();
}

Vec2 Canvas::ToScreen(Vec2 point) {
    return point * PixelsPerUnit() + Screen::Size() / 2.0f;
}

void Canvas::OnFrame(float /*dt*/) {
    // Shared by all canvases, so one change of size raises `Resized` once.
    static Vec2 announced;
    if (std::exchange(announced, Size()) != Size()) Resized.Raise();
}

} // namespace torvane

/*
 * Converts points between the world, the viewport and the screen, and keeps the enabled cameras on
 * the Roster that Main searches and Graphics draws from. Each conversion builds a fresh Viewpoint
 * for the eye, the axes and the half size of the view. The screen versions wrap the viewport ones
 * in the offset and scale of PixelRect.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Roster.h"
#include "engine/render/Viewpoint.h"

namespace torvane {

Camera* Camera::Main() {
    for (Camera* camera : Roster<Camera>::All())
        if (camera->Object().Tag == "MainCamera") return camera;
    return nullptr;
}

void Camera::Draw() {
    Graphics::Draw(*this);
}

Rect Camera::PixelRect() const {
    const Vec2 size = Target ? Vec2(Target->Width(), Target->Height()) : Screen::Size();
    return {Viewport.Min * size, Viewport.Size * size};
}

float Camera::Aspect() const {
    if (FixedAspect) return *FixedAspect;
    const Vec2 size = PixelRect().Size;
    return size.y > 0 ? size.x / size.y : 1;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Viewpoint view(*this);
    // Subtracting in doubles keeps small distances exact far from the origin. With the vector on
    // the left, the product turns world directions into the camera's own.
    const Vec3 local = Vec3(glm::dvec3(point) - view.Eye) * view.Axes;
    // In perspective the view widens with distance: with a half width of 1, a local point (1, 0,
    // 2) lands at 1 / (1 * 2 * 2) + 0.5 = 0.75 across.
    const float spread = Orthographic ? 1 : local.z;
    if (spread == 0) return {};
    return {Vec2(local) / (view.HalfSize * spread * 2.0f) + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 inView = WorldToViewport(point);
    const Rect area = PixelRect();
    return {area.Min + Vec2(inView) * area.Size, inView.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Viewpoint view(*this);
    const Vec2 across = (Vec2(point) * 2.0f - 1.0f) * view.HalfSize * (Orthographic ? 1 : point.z);
    return view.Eye + glm::dvec3(view.Axes * Vec3(across, point.z));
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Rect area = PixelRect();
    return ViewportToWorld({(Vec2(point) - area.Min) / area.Size, point.z});
}

Ray Camera::ScreenRay(Vec2 pixel) const {
    const Viewpoint view(*this);
    const Rect area = PixelRect();
    // The offset from the centre at distance 1, which gives a perspective ray its slant.
    // Orthographic rays all run along the view's own axis.
    const Vec2 across = ((pixel - area.Min) / area.Size * 2.0f - 1.0f) * view.HalfSize;
    return {ScreenToWorld({pixel, NearClip}), Orthographic ? view.Axes[2] : Normalized(view.Axes * Vec3(across, 1))};
}

void Camera::OnEnable() {
    Roster<Camera>::Enter(*this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(*this);
}

} // namespace torvane

#include "engine/render/Light.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace torvane {

namespace {

/// The projector starts this many shadow distances up the sun from the middle of the shaded box and reaches four
/// times as far, so that its fade with depth leaves three quarters of a shadow at the middle.
constexpr float Lead = 1, Reach = 4;
/// The shaded box moves in steps of this share of the distance, so that the outlines need drawing again only when it
/// has moved, or when the casters may have: every few frames.
constexpr float Stride = 0.25f;
constexpr std::uint64_t RedrawFrames = 10;

} // namespace

bool Light::CastsShadows() const {
    return shadows == Shadows::Hard && Casters != 0 && Lighting::Current().ShadowDistance > 0;
}

void Light::OnCreate() {
    rig = &Scene::Create(Object().Name + " shadow", [this](SceneObject& object) {
        outline = &object.Add<Camera>();
        outline->Orthographic = true;
        outline->FixedAspect = 1;
        outline->NearClip = 0.01f;
        outline->Background = Color::Grey(0, 0);
        outline->UseFog = false;
        outline->Override = Material::Unlit(Color::Grey(0));
        outline->SetEnabled(false);
        thrower = &object.Add<Projector>();
        thrower->NearClip = 0;
        thrower->SetEnabled(false);
    });
}

void Light::OnDestroy() {
    if (rig) rig->Destroy();
}

void Light::OnDisable() {
    if (thrower) thrower->SetEnabled(false);
}

void Light::Refresh() {
    const bool casting = CastsShadows() && Graphics::IsAvailable() && Camera::Main();
    if (thrower) thrower->SetEnabled(casting);
    if (!casting || !outline) return;
    if (!map || map->Width() != Resolution) {
        map = std::make_shared<RenderTexture>(Resolution, Resolution);
        outline->Target = map;
        thrower->Picture = map;
    }
}

void Light::OnLateFrame(float /*dt*/) {
    Refresh();
    if (!thrower || !thrower->Enabled()) return;
    const float distance = Lighting::Current().ShadowDistance;
    const Camera& eye = *Camera::Main();
    const Vec3 sun = Lighting::Current().SunDirection;
    const float stride = Stride * distance;
    const Vec3 ahead = eye.Object().DrawnPosition() + eye.Object().Forward() * (distance / 2);
    const Vec3 middle = glm::round(ahead / stride) * stride;
    const Vec3 place = middle + sun * (Lead * distance);
    const Quat turn = LookRotation(-sun);
    const bool moved = place != rig->Position() || turn != rig->Rotation() || distance != outline->OrthographicSize;
    if (!moved && Time::FrameCount() - drawnFrame < RedrawFrames) return;

    drawnFrame = Time::FrameCount();
    rig->SetPosition(place);
    rig->SetRotation(turn);
    outline->OrthographicSize = distance;
    outline->FarClip = Reach * distance;
    outline->Layers = Casters;
    thrower->Size = Vec2(2 * distance);
    thrower->FarClip = Reach * distance;
    thrower->IgnoreLayers = Casters;
    thrower->Strength = Strength / (1 - Lead / Reach);
    outline->Draw();
}

} // namespace torvane

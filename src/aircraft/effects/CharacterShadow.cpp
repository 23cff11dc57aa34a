/*
 * Renders the aircraft's silhouette from the sun's side into a texture and projects it as a
 * shadow. OnStart builds a child that carries both camera and projector, so moving this object
 * aims the two together. Each late frame sets the direction, then the position, then the map, and
 * last decides whether the picture must be taken again. Leaving the altitude range resets the
 * state, which forces a fresh picture on return.
 */
#include "aircraft/effects/CharacterShadow.h"

#include "aircraft/effects/PlayerAircraft.h"
#include "engine/core/Log.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "game/quality/QualitySet.h"
#include "game/scene/Layers.h"

namespace torvane {

namespace {

constexpr float Ceiling = 300, SharpBelow = 50, SoftAbove = 55; // m of altitude
constexpr float StandOff = 50;                                  // m towards the sun
constexpr float LowSun = 10, HighSun = 20;                      // degrees of elevation
constexpr float Darkness = 0.65f;

} // namespace

void CharacterShadow::OnStart() {
    // A size of 256 becomes 128 at level 1 and 64 at level 0; higher levels keep it.
    if (QualitySet::GlobalLevel <= 1) textureSize /= QualitySet::GlobalLevel == 1 ? 2 : 4;
    shadowmapHD = std::make_shared<RenderTexture>(textureSize, textureSize);
    shadowmapSD = std::make_shared<RenderTexture>(textureSize / 4, textureSize / 4);
    if (!target) {
        Log::Warning("No target assigned! Disabling CharacterShadow script");
        // Without a target the child is not built, and OnLateFrame uses the projector unchecked,
        // so the component has to stay disabled.
        SetEnabled(false);
        return;
    }

    Object().BuildChild("ChildCamProjector", [&](SceneObject& child) {
        childCamera = &child.Add<Camera>();
        childCamera->Orthographic = true;
        childCamera->OrthographicSize = Size;
        // The target lies StandOff ahead of the camera, halfway through this depth.
        childCamera->FarClip = 2 * StandOff;
        childCamera->Layers = MaskOf(Layers::Aircraft);
        childCamera->Background = Color::Grey(0, 0);
        childCamera->UseFog = false;
        // Paints everything flat for the silhouette. ShadowlessRenderer also looks for an override
        // to keep itself out.
        childCamera->Override = Material::Unlit(Color::Grey(0));
        // Drawn by hand from RenderIfStale, not every frame.
        childCamera->SetEnabled(false);

        proj = &child.Add<Projector>();
        proj->Size = Vec2(2 * Size);
        proj->NearClip = 1;
        proj->FarClip = castingDistance;
        proj->IgnoreLayers = ignorelayers;
        proj->SetEnabled(false);
    });
}

void CharacterShadow::OnLateFrame(float /*dt*/) {
    const Aircraft* aircraft = PlayerAircraft();
    const bool shown = target && aircraft && aircraft->Altitude < Ceiling;
    proj->SetEnabled(shown);
    if (!shown) {
        currentState = ShadowState::Disable;
        return;
    }
    proj->Strength = Darkness * FollowSun();
    // Must follow FollowSun, which sets the Forward used here.
    Object().SetPosition(target->DrawnPosition() - Object().Forward() * StandOff);
    ChooseMap(aircraft->Altitude);
    RenderIfStale();
}

float CharacterShadow::FollowSun() {
    const Vec3 sun = Lighting::Current().SunDirection;
    // A sun 75 degrees from the vertical gives 15; one just below the horizon counts like one just
    // above.
    const float elevation = std::abs(90 - AngleBetween(sun, AxisY));
    if (elevation < LowSun) {
        // A low sun would stretch the shadow far away, so it is cast straight down and fainter.
        Object().SetEulerAngles({90, 0, 0});
        return 0.4f;
    }
    Object().SetRotation(LookRotation(-sun));
    // At 15 degrees this is 0.8, which Darkness brings down to 0.52.
    return Lerp(0.6f, 1, InverseLerp(LowSun, HighSun, elevation));
}

void CharacterShadow::ChooseMap(float altitude) {
    ShadowState wanted = currentState;
    // Between 50 and 55 m the current map stays, so small changes of height do not flip it.
    if (altitude < SharpBelow) wanted = ShadowState::High;
    else if (altitude > SoftAbove || currentState == ShadowState::Disable) wanted = ShadowState::Low;
    if (wanted == currentState) return;
    currentState = wanted;
    // Camera and projector must share one map, and its contents may be old, hence the new render.
    proj->Picture = childCamera->Target = wanted == ShadowState::High ? shadowmapHD : shadowmapSD;
    needRender = true;
}

// Taken again when the aircraft turns against the sun, and for its moving parts every few frames: at full detail
// every fourth, which no eye tells from every frame at a fraction of the cost.
void CharacterShadow::RenderIfStale() {
    const int level = QualitySet::GlobalLevel;
    const Vec3 angle = Object().EulerAngles() - target->EulerAngles();
    // Level 1 waits for the eleventh frame; level 0 has no timed refresh.
    const bool old = level > 0 && Time::FrameCount() - lastFrame > std::uint64_t(10 / level);
    if (!needRender && !old && Distance(angle, lastAngle) <= 0.1f) return;
    needRender = false;
    lastFrame = Time::FrameCount();
    lastAngle = angle;
    childCamera->Draw();
}

} // namespace torvane

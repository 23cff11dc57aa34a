#include "world/sea/KalvexWater.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ProceduralTexture.h"
#include "engine/render/Viewpoint.h"
#include "game/Master.h"
#include "game/quality/QualitySet.h"
#include "game/scene/Layers.h"
#include "levels/Level.h"
#include "world/sea/SeaParts.h"
#include "world/sea/ShallowsCover.h"
#include "world/sea/WavePicture.h"
#include "world/sky/RingMesh.h"

namespace torvane {

namespace {

constexpr float ReflectionFarClip = 30000;
/// What a part of the sea reads, as bits.
constexpr unsigned ReadsMirror = 1, ReadsShallows = 2;
/// The share of the sea's triangles clear of the reflection below which the sea is drawn whole, reading it everywhere.
constexpr float OpenShareWorthASplit = 0.25f;
/// How far across the screen, in its width and height, the waves may bend the sea's look-up in its reflection: the
/// shader's most slope times its bend, and a pixel of the reflection for its blur.
constexpr Vec2 MirrorLookupReach = Vec2(0.83f) * Vec2(0.025f, 0.09f) + 1.0f / 256;
/// From higher up, in metres, ripples do not show. The lowest detail affords the swell only in their place.
constexpr float HighestRipples = 500;
/// Each of the disc's rings is this much wider than the one within it. The shader reads the broad patches at the
/// corners, blurred to the space between rings, which is wider than that between the corners of a ring.
constexpr float RingGrowth = 1.45f;

/// How one of the shader's patterns lies on the sea. None shares a length or a direction with another, so that
/// together they never repeat.
struct Pattern {
    std::string_view Name;
    float Length; ///< In lengths of the first wave layer.
    float Turn;
};
constexpr Pattern Waves{"Waves", 1, 20}, Ripples{"Ripples", 0.19f, -23}, Swell{"Swell", 6.7f, 52},
    Patches{"Patches", 83, 0};

} // namespace

void KalvexWater::OnCreate() {
    Camera::BeforeAnyDraws.Subscribe(*this, [this](Camera& camera) {
        if (!ReflectsFor(camera)) return;
        mirrored = sighting.Seen();
        if (mirrored) DrawReflection(camera);
    });
}

void KalvexWater::OnStart() {
    if (QualitySet::OceanLevelHD == QualitySet::QualityLevel::LOW) m_WaterMode = WaterMode::Simple;
    if (Level::ActiveLevel) Level::ActiveLevel->Ocean = this;
}

void KalvexWater::OnFrame(float dt) {
    if (!Master::Replay) Drift(dt);
}

void KalvexWater::ReplayUpdate(Vec3 /*velocita*/, float localDeltaTime) {
    Drift(localDeltaTime);
}

void KalvexWater::Drift(float seconds) {
    const Vec4 lengths = waveScale * Vec4(Vec2(Waves.Length), Vec2(Ripples.Length));
    offset4 = glm::fract(offset4 + waveSpeed * seconds / lengths);
}

void KalvexWater::OnDisable() {
    Renderer::OnDisable();
    if (reflectionCamera) reflectionCamera->Object().Destroy();
    reflectionCamera = nullptr;
    mirroredArea.reset();
    mat.Values.erase("Reflection");
}

const RenderTexture* KalvexWater::ReflectionTexture() const {
    return reflectionCamera ? reflectionCamera->Target.get() : nullptr;
}

bool KalvexWater::ReflectsFor(const Camera& camera) const {
    const std::string& name = camera.Object().Name;
    return IsRunning() && m_WaterMode == WaterMode::Reflective && camera.Enabled() &&
           (camera.Layers & MaskOf(Object().Layer)) && (name == "MainCamera" || name == "CockpitCamera");
}

// The shader mirrors the sky by itself, so the picture is left clear wherever there is nothing else.
void KalvexWater::DrawReflection(const Camera& camera) {
    if (!reflectionCamera) {
        reflectionCamera = &Object().AddChild("Water Refl Camera").Add<Camera>();
        reflectionCamera->SetEnabled(false);
        reflectionCamera->Background = Color::Grey(0, 0);
        reflectionCamera->FarClip = ReflectionFarClip;
    }
    Camera& mirror = *reflectionCamera;
    if (!mirror.Target || mirror.Target->Width() != m_TextureSize)
        mirror.Target = std::make_shared<RenderTexture>(m_TextureSize, m_TextureSize);
    mirror.Object().SetPosition(camera.Object().DrawnPosition());
    mirror.Object().SetRotation(camera.Object().DrawnRotation());
    mirror.FieldOfView = camera.FieldOfView;
    mirror.FixedAspect = camera.Aspect();
    mirror.MirrorHeight = Object().Position().y + m_ClipPlaneOffset;
    mirror.Layers = m_ReflectLayers & camera.Layers & ~MaskOf(Layers::Water, Layers::Sky);
    mirror.Draw();
    // Where the picture may show, from the boxes of what the mirror drew: its pixels, read back, would keep this
    // thread waiting until the rasteriser had drawn them all.
    mirroredArea = mirror.Target->DrawnArea();
    if (mirroredArea)
        mirroredArea = Rect{mirroredArea->Min - MirrorLookupReach, mirroredArea->Size + 2.0f * MirrorLookupReach};
}

void KalvexWater::DealParts(const Mesh& disc, const Viewpoint& view, float below, bool mirrors, Vec4 place) {
    const std::size_t triangles = disc.Indices.size() / 3;
    std::vector<bool> mirroring(triangles, false);
    if (mirrors) {
        std::vector<std::optional<Vec2>> onScreen;
        onScreen.reserve(disc.Positions.size());
        for (const Vec3& position : disc.Positions) {
            const Vec3 fromEye{position.x, -below, position.z};
            const float ahead = Dot(fromEye, view.Axes[2]);
            const Vec2 across{Dot(fromEye, view.Axes[0]), Dot(fromEye, view.Axes[1])};
            onScreen.push_back(ahead > 0 ? std::optional((across / (ahead * view.HalfSize) + 1.0f) / 2.0f)
                                         : std::nullopt);
        }
        std::size_t open = 0;
        for (std::size_t triangle = 0; triangle < triangles; ++triangle) {
            const std::array corners{onScreen[disc.Indices[3 * triangle]], onScreen[disc.Indices[3 * triangle + 1]],
                                     onScreen[disc.Indices[3 * triangle + 2]]};
            mirroring[triangle] = SeaParts::MayCover(*mirroredArea, corners);
            open += !mirroring[triangle];
        }
        // Where the reflection shows over most of the sea, drawing the rest apart would cost more than it spares.
        if (float(open) < OpenShareWorthASplit * float(triangles)) mirroring.assign(triangles, true);
    }
    const auto overShallows = [&](std::size_t first) {
        if (!WatermapCover) return false;
        Vec2 low(INFINITY), high(-INFINITY);
        for (std::size_t corner = first; corner < first + 3; ++corner) {
            const Vec3& position = disc.Positions[disc.Indices[corner]];
            const Vec2 onMap = Horizontal(position) * Vec2(place) + Vec2(place.z, place.w);
            low = glm::min(low, onMap);
            high = glm::max(high, onMap);
        }
        return WatermapCover->Reaches(low, high);
    };
    SeaParts::Deal(
        disc,
        [&](std::size_t first) {
            return (mirroring[first / 3] ? ReadsMirror : 0u) | (overShallows(first) ? ReadsShallows : 0u);
        },
        parts);
}

void KalvexWater::Submit(DrawList& list) {
    static const Mesh surface = HorizonDisc(12, RingGrowth);
    const glm::dvec3 eye = list.View().Eye, overEarth = eye - Graphics::WorldShift();

    // Each matrix takes a place relative to the eye to the pattern's picture.
    const auto lay = [&](const Pattern& pattern, Vec2 drift) {
        const glm::dvec2 along =
            glm::dvec2(CosDeg(pattern.Turn), SinDeg(pattern.Turn)) / double(pattern.Length * waveScale);
        const glm::dmat2 toPicture(along.x, along.y, -along.y, along.x);
        const Vec2 atEye = glm::fract(toPicture * glm::dvec2(overEarth.x, overEarth.z));
        mat.Set(pattern.Name, Vec4(Vec2(along), atEye - drift));
    };
    lay(Waves, {offset4.x, offset4.y});
    lay(Ripples, {offset4.z, offset4.w});
    lay(Swell, {});
    lay(Patches, {});
    const auto height = float(eye.y - Object().Position().y);
    mat.Set("RippleStrength", InverseLerp(HighestRipples, HighestRipples / 2, height));
    mat.Set("SwellStrength", QualitySet::GlobalLevel > 1 ? 1 : InverseLerp(HighestRipples, HighestRipples * 2, height));
    mat.MainTexture = WavePicture();
    mat.Set("Noise", NoiseTexture());
    mat.Set("PatchSpacing", RingGrowth - 1);

    const auto setPicture = [&](std::string_view name, const std::shared_ptr<Texture>& picture) {
        mat.Set(name, picture ? Material::Value(picture) : Material::Value(0.0f));
    };
    const bool reflects = ReflectsFor(list.Viewer());
    const bool mirrors = reflectionCamera && reflects && mirrored && mirroredArea;
    setPicture("Reflection", mirrors ? reflectionCamera->Target : nullptr);
    setPicture("WaterMap", Watermap);
    const Vec2 mapScale = WatermapTile / WatermapSpan;
    const Vec4 mapPlace(mapScale, Vec2(eye.x, eye.z) * mapScale + 0.5f);
    mat.Set("WaterMapPlace", mapPlace);
    const Transform::DrawnPose pose{{eye.x, Object().Position().y, eye.z}};
    Sighting* const watch = reflects ? &sighting : nullptr;
    if (!mirrors && !(Watermap && WatermapCover)) return list.Add(surface, mat, pose, 0, watch);

    // Each part reads only what it needs: elsewhere the reflection is clear and the map gives open sea, which the
    // shader's plainer variants draw alike.
    DealParts(surface, list.View(), height, mirrors, mapPlace);
    for (unsigned reads = 0; reads < parts.size(); ++reads) {
        Material& part = partSurfaces[reads];
        part = mat;
        if (!(reads & ReadsMirror)) part.Set("Reflection", 0.0f);
        if (!(reads & ReadsShallows)) part.Set("WaterMap", 0.0f);
        list.Add(parts[reads], part, pose, 0, watch);
    }
}

} // namespace torvane

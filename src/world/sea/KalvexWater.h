#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sighting.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <optional>

namespace torvane {

class Camera;

/// The sea: a level surface at its object's height that reaches to the horizon around any camera, with waves that
/// stay fixed to the Earth. At the highest detail it mirrors the scene for the two flight cameras, while any of it
/// shows: over land that hides it, the mirror waits until it shows again.
class KalvexWater : public Renderer {
public:
    enum class WaterMode { Simple, Reflective };

    static constexpr float WatermapSpan = 60000;

    /// Lowered to what the quality profile allows at the start.
    WaterMode m_WaterMode = WaterMode::Reflective;
    LayerMask m_ReflectLayers = AllLayers;
    int m_TextureSize = 256;
    float m_ClipPlaneOffset = 0.07f;
    /// The shallows, seen from above: their colour, and in alpha how much of it shows. Surf breaks where that is 1.
    std::shared_ptr<Texture> Watermap;
    /// Where that map holds any shallows.
    std::shared_ptr<const class ShallowsCover> WatermapCover;
    /// At 1 the map covers `WatermapSpan` metres, centred on the scene's origin; at 2, half of that.
    Vec2 WatermapTile{1};
    Material mat;
    /// The drift of the two wave layers, m/s.
    Vec4 waveSpeed{0.4f, 4.2f, -0.5f, 1.6f};
    /// The length over which the first layer's pattern repeats, metres.
    float waveScale = 170;
    /// How far each wave layer has drifted, in repeats of its pattern.
    Vec4 offset4;

    /// In a replay the waves move only by this.
    void ReplayUpdate(Vec3 velocita, float localDeltaTime);
    /// Null until the sea has mirrored something.
    const RenderTexture* ReflectionTexture() const;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float dt) override;
    void OnDisable() override;
    void Submit(DrawList& list) override;

private:
    void Drift(float seconds);
    bool ReflectsFor(const Camera& camera) const;
    void DrawReflection(const Camera& camera);

    /// Deals the disc among `parts` by whether each triangle may show some of this frame's reflection, when `mirrors`,
    /// and may lie over some shallows. `place` takes a place on the disc to the map of the shallows.
    void DealParts(const Mesh& disc, const Viewpoint& view, float below, bool mirrors, Vec4 place);

    Handle<Camera> reflectionCamera;
    /// Whether the surface showed to the camera that it mirrors for.
    Sighting sighting;
    /// The reflection was drawn for this frame's flight camera.
    bool mirrored = false;
    /// Where on the screen the water may show some of the reflection; nothing where the reflection is clear.
    std::optional<Rect> mirroredArea;
    /// By what they read, as the bits of `Reads` give it: the disc's triangles, and the surfaces that draw them.
    std::array<Mesh, 4> parts;
    std::array<Material, 4> partSurfaces;
};

} // namespace torvane

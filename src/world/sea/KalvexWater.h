#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sighting.h"
#include "engine/scene/SceneObject.h"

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

    Handle<Camera> reflectionCamera;
    /// Whether the surface showed to the camera that it mirrors for.
    Sighting sighting;
    /// The reflection was drawn for this frame's flight camera.
    bool mirrored = false;
};

} // namespace torvane

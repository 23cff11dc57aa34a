#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace torvane {

class Camera;

/// The sea: a level surface at its object's height that reaches to the horizon around any camera, with waves that
/// stay fixed to the Earth. At the highest detail it mirrors the scene for the two flight cameras.
class KalvexWater : public Renderer {
public:
    enum class WaterMode { Simple, Reflective };

    /// Set from the quality profile at the start.
    WaterMode m_WaterMode = WaterMode::Reflective;
    LayerMask m_ReflectLayers = AllLayers;
    int m_TextureSize = 256;
    /// The shallows, seen from above: their colour, and in alpha how much of it shows. Surf breaks where that is 1.
    std::shared_ptr<Texture> Watermap;
    /// At 1 the map covers 60 km, centred on the scene's origin; at 2, half of that.
    Vec2 WatermapTile{1};
    /// With "WaveSpeed" (the drift of the two wave layers, m/s) and "_WaveScale" (the length of the first's pattern,
    /// m).
    std::shared_ptr<Material> mat;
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
};

} // namespace torvane

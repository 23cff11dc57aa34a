#pragma once

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"

#include <span>

namespace torvane {

class SceneObject;

/// The fewest pixels that a runway's lamps glow out from their centres far off: with the usual glow, a runway's two
/// rows of edge lamps, three or four pixels apart from a 10 km final, would run together into one bar of light.
constexpr float RunwayLampRadius = 1.4f;

/// Makes the glow of many lamps into one mesh.
class KalvexHaloGenerator {
public:
    struct KalvexHaloDef {
        Vec3 position; ///< In the frame of the object that the glow goes under.
        float size = 1;
        Color color;
        Vec3 row; ///< The step to the next lamp of its row, if it stands in one.
    };

    /// A child "KalvexHalo" of `parent` that glows at night.
    static SceneObject& CreateHaloObject(SceneObject& parent, std::span<const KalvexHaloDef> halos);
};

/// Shows one group to a camera that looks along the object's forward, the other to one that looks against it, and
/// neither from the side.
class DirectionalHalo : public Behaviour {
public:
    float updateEvery = 0.5f;
    Handle<SceneObject> forwardGroup, backwardGroup;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateEvery();
};

/// A flash that runs from `from` to `to` in steps, seen only from in front of the object.
class FlashingHalo : public Behaviour {
public:
    float updateEvery = 0.25f;
    Vec3 from, to;
    int numberOfStep = 2;
    Handle<SceneObject> RenderTarget;
    int position = 0;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateEvery();
};

} // namespace torvane

#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"

#include <unordered_set>
#include <vector>

namespace torvane {

class Camera;
class Viewpoint;

/// A level-of-detail group of a single level: its renderers draw only for a camera in whose view the group stands at
/// least `ScreenRelativeHeight` of the view's height, so that what has grown small in the distance costs nothing. The
/// group's size is the longest side of its box, scaled as its object is; its distance is that of the box's centre.
class LODGroup : public Component {
public:
    float ScreenRelativeHeight = 0.3f; ///< Of the view's height.
    std::vector<Handle<Renderer>> Renderers;
    /// Around the renderers, in the frame of the group's object. A group with an empty box is always drawn.
    Bounds LocalBounds;

    /// Takes every renderer on the object and under it, inactive ones too, and the box around them.
    void GatherRenderers();
    void RecalculateBounds();
    /// The share of the height of `camera`'s view that the group stands in.
    float RelativeHeight(const Camera& camera, const Viewpoint& view) const;

    /// The renderers of the running groups that stand too small in this view.
    static std::unordered_set<const Renderer*> Culled(const Camera& camera, const Viewpoint& view);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace torvane

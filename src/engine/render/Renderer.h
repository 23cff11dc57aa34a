#pragma once

#include "engine/core/Mesh.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace torvane {

class Camera;
class Sighting;
class Viewpoint;

/// What one camera is about to draw. Meshes and materials handed in must last until that camera has drawn.
class DrawList {
public:
    virtual const Camera& Viewer() const = 0;
    virtual const Viewpoint& View() const = 0;
    /// Whether a box in the space of `pose` may be in view.
    virtual bool Sees(const Bounds& bounds, const Transform::DrawnPose& pose) const = 0;
    /// Drops a mesh that is out of view. Within a queue a lower `order` comes first, ahead of distance; the overlay
    /// queue ignores distance and otherwise keeps the order of arrival. A `sighting` learns whether the mesh showed.
    virtual void Add(const Mesh& mesh, const Material& material, const Transform::DrawnPose& pose, int order = 0,
                     Sighting* sighting = nullptr) = 0;

protected:
    ~DrawList() = default;
};

/// The base of everything that cameras draw. It shows while it is running, to the cameras that see its object's layer.
class Renderer : public Component {
public:
    /// Called for each camera that draws, and so never when the game runs without drawing.
    virtual void Submit(DrawList& list) = 0;
    /// The box around what it draws, in its object's frame; empty where that is not known.
    virtual Bounds LocalBounds() const { return {}; }

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace torvane

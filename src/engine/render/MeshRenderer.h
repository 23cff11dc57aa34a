#pragma once

#include "engine/render/Renderer.h"

namespace torvane {

/// Draws one mesh with one material at its object's pose.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> geometry, std::shared_ptr<Material> surface)
        : Geometry(std::move(geometry)), Surface(std::move(surface)) {}
    MeshRenderer(Mesh geometry, std::shared_ptr<Material> surface)
        : MeshRenderer(std::make_shared<Mesh>(std::move(geometry)), std::move(surface)) {}

    std::shared_ptr<Mesh> Geometry;
    std::shared_ptr<Material> Surface;
    int Order = 0;
    /// Not drawn when the camera is farther than this from the mesh's bounds, in metres.
    float MaxDistance = INFINITY;
    /// Nor when it is nearer than this: for what shows only far off.
    float MinDistance = 0;
    /// False spares mirrors a mesh that is too fine to show in them.
    bool Mirrored = true;

    void Submit(DrawList& list) override;
    Bounds LocalBounds() const override;
};

} // namespace torvane

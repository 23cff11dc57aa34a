#pragma once

#include "engine/core/Mesh.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace torvane {

class MeshRenderer;

/// A batch of points drawn as one mesh of point topology by the `MeshRenderer` on the same object. Each point added
/// rebuilds the mesh at once.
class KPointsRender : public Behaviour {
public:
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indicesForLineStrip;

    void OnCreate() override;
    void AddPoint(Vec3 point);

private:
    Handle<MeshRenderer> renderer;
};

} // namespace torvane

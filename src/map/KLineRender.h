#pragma once

#include "engine/core/Mesh.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace torvane {

class MeshRenderer;

/// A batch of ribbon segments drawn as one mesh by the `MeshRenderer` on the same object: the route line. Clear it, add
/// the segments, build once. Corners are in the object's own space; each segment's width lies across it, turned a
/// quarter about `lookAt`.
class KLineRender : public Behaviour {
public:
    Vec3 lookAt{0, 0, -1}; ///< Towards the map camera.
    bool frontFace = true;
    bool backFace = false;

    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<std::uint32_t> triangles;

    void OnCreate() override;

    void Clear();
    /// A segment of `lineWidth` scene units, joined to the one before unless `fineConnect` is false.
    void AddLine(Vec3 start, Vec3 end, float lineWidth, bool fineConnect = true);
    /// Replaces the shown mesh; an empty batch hides the renderer.
    void BuildMesh();
    /// Moves the shown mesh's corners to `vertices`, which keep their number.
    void UpdateVertex();

    MeshRenderer* filter() const { return renderer; }

private:
    Quat quat;
    Handle<MeshRenderer> renderer;
};

} // namespace torvane

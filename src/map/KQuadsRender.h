#pragma once

#include "engine/core/Mesh.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace torvane {

class MeshRenderer;

/// A batch of textured quads drawn as one mesh by the `MeshRenderer` on the same object: airport squares and waypoint
/// icons. `side` and `upper` are half-extents in the object's own space; the texture's horizontal axis runs against
/// `side`.
class KQuadsRender : public Behaviour {
public:
    Vec2 defaultUvStart{0, 0};
    Vec2 defaultUvEnd{1, 1};

    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<std::uint32_t> triangles;

    void OnCreate() override;

    void Clear();
    void AddQuad(Vec3 center, Vec3 side, Vec3 upper, bool doubleFace = false);
    void AddQuad(Vec3 center, Vec3 side, Vec3 upper, bool doubleFace, Vec2 uvStart, Vec2 uvEnd);
    /// Replaces the shown mesh; an empty batch hides the renderer.
    void BuildMesh();

    MeshRenderer* filter() const { return renderer; }

private:
    Handle<MeshRenderer> renderer;
};

} // namespace torvane

#pragma once

#include "engine/core/Mesh.h"
#include "engine/render/gl/Gl.h"

#include <optional>

namespace torvane {

/// What the renderer keeps of a mesh: its bounds and its copy on the graphics card, each renewed when it is touched.
struct MeshBuffers {
    static const Bounds& BoundsOf(const Mesh& mesh);
    static void Draw(const Mesh& mesh);
    /// A bit for each attribute that the mesh gives, by its location; the others read a fixed value.
    static unsigned AttributesIn(const Mesh& mesh);

private:
    static MeshBuffers& Of(const Mesh& mesh);
    void Upload(const Mesh& mesh);

    Bounds bounds;
    std::optional<std::uint32_t> measuredRevision, uploadedRevision;
    gl::VertexArray layout;
    gl::Buffer vertices, indices;
    GLsizei indexCount = 0;
};

} // namespace torvane

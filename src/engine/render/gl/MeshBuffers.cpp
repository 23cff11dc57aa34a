/*
 * Copies a mesh's attributes one after another into a single vertex buffer and draws them by
 * index. The copy and the measured bounds hang on the mesh and are compared with its Revision, so
 * a change that leaves Revision alone goes unnoticed. Each has its own noted revision, so asking
 * for bounds uploads nothing.
 */
#include "engine/render/gl/MeshBuffers.h"

#include <array>

namespace torvane {

namespace {

// Borrows the mesh's array without copying it, so it must not outlive a change to that mesh.
// Floats follows from the element type: a type of three floats gives 3, and 100 of them take 1200
// bytes.
struct Attribute {
    const void* Data;
    std::size_t Count;
    int Floats;
    /// What the shader reads when the mesh has none.
    Vec4 Default;

    template <class T>
    Attribute(const std::vector<T>& values, Vec4 fallback = {})
        : Data(values.data()), Count(values.size()), Floats(sizeof(T) / sizeof(float)), Default(fallback) {}
    GLsizeiptr Bytes() const { return GLsizeiptr(Count * Floats * sizeof(float)); }
};

/// In the order of their locations in shaders/include/common.glsl.
std::array<Attribute, 5> AttributesOf(const Mesh& mesh) {
    return {{mesh.Positions, {mesh.Normals, {AxisY, 0}}, mesh.Uvs, mesh.Uvs2, {mesh.Colors, Vec4(1)}}};
}

GLenum ModeOf(Mesh::Topology topology) {
    switch (topology) {
    case Mesh::Topology::Lines: return GL_LINES;
    case Mesh::Topology::Points: return GL_POINTS;
    default: return GL_TRIANGLES;
    }
}

} // namespace

MeshBuffers& MeshBuffers::Of(const Mesh& mesh) {
    if (!mesh.Uploaded.Buffers) mesh.Uploaded.Buffers = std::make_shared<MeshBuffers>();
    return *mesh.Uploaded.Buffers;
}

const Bounds& MeshBuffers::BoundsOf(const Mesh& mesh) {
    MeshBuffers& buffers = Of(mesh);
    // An empty optional differs from any revision, so the first call measures. Empty bounds are
    // measured again at every call.
    if (std::exchange(buffers.measuredRevision, mesh.Revision) != mesh.Revision || buffers.bounds.IsEmpty())
        buffers.bounds = mesh.CalculateBounds();
    return buffers.bounds;
}

unsigned MeshBuffers::AttributesIn(const Mesh& mesh) {
    const auto attributes = AttributesOf(mesh);
    unsigned given = 0;
    // An array shorter than the positions counts as not given, the same test as in Upload. With 24
    // positions, 24 normals and nothing else, bits 0 and 1 are set, giving 3.
    for (std::size_t location = 0; location < attributes.size(); ++location)
        if (attributes[location].Count >= mesh.Positions.size()) given |= 1u << location;
    return given;
}

void MeshBuffers::Draw(const Mesh& mesh) {
    MeshBuffers& buffers = Of(mesh);
    // Must be tested before Name() below, which would make the layout valid again in a new context
    // and hide that its buffers need filling.
    const bool stale = !buffers.layout || buffers.uploadedRevision != mesh.Revision;
    glBindVertexArray(buffers.layout.Name());
    if (stale) buffers.Upload(mesh);
    glDrawElements(ModeOf(mesh.Kind), buffers.indexCount, GL_UNSIGNED_INT, nullptr);
    ++gl::Context::Draws;
}

void MeshBuffers::Upload(const Mesh& mesh) {
    // A mesh uploaded a second time is taken to be one that keeps changing.
    const GLenum usage = uploadedRevision ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    const auto attributes = AttributesOf(mesh);
    GLsizeiptr total = 0;
    for (const Attribute& attribute : attributes) total += attribute.Bytes();
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, total, nullptr, usage);

    GLintptr offset = 0;
    for (GLuint location = 0; location < attributes.size(); ++location) {
        const Attribute& attribute = attributes[location];
        if (attribute.Count < mesh.Positions.size()) {
            glDisableVertexAttribArray(location);
            // This value belongs to the context, not to the vertex array. It can be set at upload
            // alone because AttributesOf gives a location the same default for every mesh.
            glVertexAttrib4fv(location, &attribute.Default.x);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, attribute.Bytes(), attribute.Data);
        // GL takes the attribute's offset into the bound buffer as a pointer.
        glVertexAttribPointer(location, attribute.Floats, GL_FLOAT, GL_FALSE, 0,
                              reinterpret_cast<void*>(offset)); // NOLINT(performance-no-int-to-ptr)
        glEnableVertexAttribArray(location);
        // Moves on only past arrays that were given: four positions of three floats fill bytes 0
        // to 47, and the next given array starts at 48.
        offset += attribute.Bytes();
    }

    indexCount = GLsizei(mesh.Indices.size());
    // The bound vertex array remembers this binding, which is why Draw binds only the layout.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.Indices.size() * sizeof(std::uint32_t)), mesh.Indices.data(),
                 usage);
    uploadedRevision = mesh.Revision;
}

} // namespace torvane

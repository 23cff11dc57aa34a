#pragma once

#include "engine/core/Mesh.h"
#include "engine/render/Material.h"

#include <span>

namespace torvane::gl {

/// Draws one mesh into card textures of one size, one for each output of its shader, with their smaller levels. It
/// leaves no framebuffer bound, and a camera sets again all that it changes.
class BakePass {
public:
    /// `projection` takes the mesh's own space to the textures' square.
    static void Draw(const Mesh& mesh, const Material& material, const Mat4& projection,
                     std::span<Texture* const> targets);
    /// Makes `targets` the outputs, with the depth, blending and culling that a bake draws with.
    static void Target(std::span<Texture* const> targets);
};

} // namespace torvane::gl

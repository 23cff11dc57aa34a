#pragma once

#include "engine/core/Maths.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace torvane {

class MeshRenderer;

/// Hands a batch of textured triangles to its renderer as a new mesh, or hides the renderer while the batch is empty.
/// `kind` names the batch in the log.
void ShowBatch(MeshRenderer& renderer, std::string_view kind, const std::vector<Vec3>& vertices,
               const std::vector<Vec2>& uv, const std::vector<std::uint32_t>& triangles);

} // namespace torvane

#pragma once

#include "engine/render/Material.h"
#include "engine/render/gl/Gl.h"

namespace torvane::gl {

void SetEnabled(GLenum feature, bool enabled);
/// Blending, culling and the depth test and offset of a material.
void SetRasterState(const Material& material);

} // namespace torvane::gl

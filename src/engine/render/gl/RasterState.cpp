/*
 * Turns a material's settings into OpenGL state. Every feature is switched either on or off, so a
 * draw does not inherit what the draw before it enabled.
 */
#include "engine/render/gl/RasterState.h"

namespace torvane::gl {

namespace {

void SetBlending(Blend blending) {
    SetEnabled(GL_BLEND, blending != Blend::Opaque);
    switch (blending) {
    case Blend::Opaque: return;
    case Blend::Alpha: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The alpha factors zero and one leave the target's alpha as it was; `Multiply` does the same.
    case Blend::Additive: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    case Blend::Premultiplied: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    }
}

} // namespace

void SetEnabled(GLenum feature, bool enabled) {
    (enabled ? glEnable : glDisable)(feature);
}

void SetRasterState(const Material& material) {
    SetBlending(material.Blending);
    SetEnabled(GL_CULL_FACE, material.Culling != Cull::None);
    glCullFace(material.Culling == Cull::Front ? GL_FRONT : GL_BACK);
    SetEnabled(GL_DEPTH_TEST, material.DepthTest);
    glDepthMask(material.DepthWrite);
    SetEnabled(GL_POLYGON_OFFSET_FILL, material.DepthOffset != 0);
    // Both terms grow with the offset: 2 gives a factor of 0.5 and 128 units.
    glPolygonOffset(0.25f * material.DepthOffset, 64.0f * material.DepthOffset);
}

} // namespace torvane::gl

/*
 * Makes a new material at each call, so that changing one leaves the others alone; fields not
 * named here keep the struct's defaults.
 */
#include "engine/render/Material.h"

namespace torvane {

std::shared_ptr<Material> Material::Lit(Color tint, float gloss) {
    return std::make_shared<Material>(Material{.Tint = tint, .Values = {{"Gloss", gloss}}});
}

std::shared_ptr<Material> Material::Unlit(Color tint) {
    return std::make_shared<Material>(Material{.Shader = "Unlit", .Tint = tint});
}

std::shared_ptr<Material> Material::Translucent(std::string_view shader, Blend blending, Color tint) {
    // Depth is still tested, so nearer opaque things hide the surface, but not written, so it does
    // not block translucent things drawn after it.
    return std::make_shared<Material>(Material{.Shader = std::string(shader),
                                               .Tint = tint,
                                               .Blending = blending,
                                               .Culling = Cull::None,
                                               .DepthWrite = false,
                                               .Queue = RenderQueue::Transparent});
}

} // namespace torvane

#pragma once

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace torvane {

/// Draws something made of light or haze, and stays out of the silhouettes that shadow cameras take.
class ShadowlessRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    void Submit(DrawList& list) override {
        if (!list.Viewer().Override) MeshRenderer::Submit(list);
    }
};

} // namespace torvane

#pragma once

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace torvane {

/// Repeats the texture of its object's mesh so that the pattern keeps its size in pixels on any screen.
class MaterialTilingAutoScale : public Behaviour {
public:
    Handle<Camera> RefCamera; ///< Orthographic.
    float Height = 8, ScaleX = 1, ScaleY = 1;

    void OnCreate() override {
        std::shared_ptr<Material>& surface = Object().Get<MeshRenderer>()->Surface;
        surface = ownMaterial = std::make_shared<Material>(*surface);
    }
    void OnFrame(float /*dt*/) override {
        const float repeats = std::floor(Screen::Height() / Height / RefCamera->OrthographicSize);
        ownMaterial->TextureScale = Vec2(ScaleX, ScaleY) * repeats;
    }

private:
    std::shared_ptr<Material> ownMaterial;
};

} // namespace torvane

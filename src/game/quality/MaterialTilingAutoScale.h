#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace torvane {

class Camera;
struct Material;

/// Repeats the texture of its object's mesh, seen through an orthographic camera, a whole number of times that grows
/// with the screen's height and with the camera's zoom, so that the pattern keeps its size in pixels on any screen.
/// The mesh gets a material of its own for it, and the one that it shared is left as it was.
class MaterialTilingAutoScale : public Behaviour {
public:
    Handle<Camera> RefCamera;
    /// A mesh whose texture spans one unit of its height shows each repeat `Height` / 2 pixels tall.
    float Height = 8;
    float ScaleX = 1, ScaleY = 1;

    void OnCreate() override;
    void OnFrame(float dt) override;

private:
    std::shared_ptr<Material> ownMaterial;
};

} // namespace torvane

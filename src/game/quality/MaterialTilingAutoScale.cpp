/*
 * Clones the shared material once at creation, then rewrites the clone's texture scale every
 * frame, so a resized screen or a zoom shows at once.
 */
#include "game/quality/MaterialTilingAutoScale.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace torvane {

void MaterialTilingAutoScale::OnCreate() {
    std::shared_ptr<Material>& surface = Object().Get<MeshRenderer>()->Surface;
    surface = ownMaterial = std::make_shared<Material>(*surface);
}

void MaterialTilingAutoScale::OnFrame(float /*dt*/) {
    // 1080 pixels, height 8 and orthographic size 5 give 27 repeats.
    const float repeats = std::floor(float(Screen::Height()) / Height / RefCamera->OrthographicSize);
    ownMaterial->TextureScale = Vec2(ScaleX, ScaleY) * repeats;
}

} // namespace torvane

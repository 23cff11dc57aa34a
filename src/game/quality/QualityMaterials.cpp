#include "game/quality/QualityMaterials.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/quality/QualitySet.h"

namespace torvane {

void QualityMaterials::OnCreate() {
    auto* renderer = Object().Get<MeshRenderer>();
    if (!renderer) return;
    // A level beyond the two leaves the mesh as it was made.
    if (QualitySet::MaterialsLevel == 0) renderer->Surface = materialQuality0;
    else if (QualitySet::MaterialsLevel == 1) renderer->Surface = materialQuality1;
}

} // namespace torvane

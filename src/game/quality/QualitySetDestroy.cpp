/*
 * Compares the global quality level with a threshold once, at start, and applies one of four
 * reductions to its object, so `QualitySet::Init` has to run earlier.
 */
#include "game/quality/QualitySetDestroy.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/quality/QualitySet.h"

namespace torvane {

void QualitySetDestroy::OnStart() {
    // The threshold itself passes: with the default 2, only levels 0 and 1 are reduced.
    if (QualitySet::GlobalLevel >= DestroyIfQualityGlobalLevelUnder) return;
    switch (disableMode) {
    case QualitySetDisableMode::ActiveFalse: Object().SetActive(false); break;
    case QualitySetDisableMode::Destroy: Object().Destroy(); break;
    case QualitySetDisableMode::MeshRender:
        if (auto* renderer = Object().Get<Renderer>()) renderer->SetEnabled(false);
        break;
    case QualitySetDisableMode::Material:
        if (auto* renderer = Object().Get<MeshRenderer>()) renderer->Surface = lowerMaterial;
        break;
    }
}

} // namespace torvane

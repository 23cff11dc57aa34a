/*
 * At levels up to 1, creation switches off the probe and the fine clouds; an inactive probe then
 * turns later calls to refresh into nothing.
 */
#include "world/sky/KW_SkyDome.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/quality/QualitySet.h"
#include "world/sky/Sky.h"

namespace torvane {

void KW_SkyDome::OnCreate() {
    instance = this;
    if (QualitySet::GlobalLevel > 1) return;
    probe->SetActive(false);
    tod_Sky->FineClouds = false;
}

void KW_SkyDome::refreshSkyboxCube() const {
    if (!probe->ActiveSelf()) return;
    Log::Info("UPDATE PROBE");
    tod_Sky->Refresh();
}

} // namespace torvane

/*
 * Mirrors its own enabling and disabling onto the related object, if one is set.
 */
#include "cockpit/EnableAlso.h"

#include "engine/scene/SceneObject.h"

namespace torvane {

void EnableAlso::OnEnable() {
    if (RelatedGo) RelatedGo->SetActive(true);
}

void EnableAlso::OnDisable() {
    if (RelatedGo) RelatedGo->SetActive(false);
}

} // namespace torvane

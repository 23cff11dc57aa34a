#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/QualitySet.h"

namespace torvane {

/// Gives its object's mesh the material that suits the quality profile.
class QualityMaterials : public Behaviour {
public:
    std::shared_ptr<Material> materialQuality0, materialQuality1;

    void OnCreate() override {
        if (QualitySet::MaterialsLevel == 0) Object().Get<MeshRenderer>()->Surface = materialQuality0;
        if (QualitySet::MaterialsLevel == 1) Object().Get<MeshRenderer>()->Surface = materialQuality1;
    }
};

} // namespace torvane

#pragma once

#include "engine/scene/Behaviour.h"

#include <memory>

namespace torvane {

struct Material;

/// Gives its object's mesh the material of the quality profile's material level (`QualitySet::MaterialsLevel`): the
/// first at level 0, the second at 1. It chooses once, when it is created.
class QualityMaterials : public Behaviour {
public:
    std::shared_ptr<Material> materialQuality0, materialQuality1;

    void OnCreate() override;
};

} // namespace torvane

#pragma once

#include "engine/scene/Behaviour.h"

#include <memory>

namespace torvane {

struct Material;

/// Removes or simplifies its object when the graphics profile is below a level.
class QualitySetDestroy : public Behaviour {
public:
    enum class QualitySetDisableMode { ActiveFalse, MeshRender, Destroy, Material };

    int DestroyIfQualityGlobalLevelUnder = 2;
    QualitySetDisableMode disableMode = QualitySetDisableMode::ActiveFalse;
    std::shared_ptr<Material> lowerMaterial;

    void OnStart() override;
};

} // namespace torvane

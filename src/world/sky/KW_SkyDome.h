#pragma once

#include "engine/scene/Behaviour.h"

namespace torvane {

class Sky;

/// Suits the sky to the detail level.
class KW_SkyDome : public Behaviour {
public:
    static inline Handle<KW_SkyDome> instance;

    Handle<Sky> tod_Sky;
    /// Stands for the surroundings that glossy surfaces mirror; inactive at the lowest detail.
    Handle<SceneObject> probe;

    /// Brings what is mirrored up to date after a move to another place.
    void refreshSkyboxCube() const;

    void OnCreate() override;
};

} // namespace torvane

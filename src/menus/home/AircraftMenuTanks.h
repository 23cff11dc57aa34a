#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

struct AircraftItem;

/// Shows a menu model's external tanks exactly while the fuel setting of its type needs them.
class AircraftMenuTanks : public Behaviour {
public:
    std::string AircraftID;
    std::vector<Handle<SceneObject>> Tanks;

    void OnEnable() override { Refresh(true); }
    void OnFrame(float /*dt*/) override { Refresh(false); }

private:
    void Refresh(bool always);

    AircraftItem* aircraftItem = nullptr;
    bool hasSettingFuelTanks = false;
};

} // namespace torvane

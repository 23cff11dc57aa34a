#pragma once

#include "levels/missions/Level_Mission.h"

namespace torvane {

/// From the carrier to the airbase.
class Level1_Mission01 : public Level_Mission {
public:
    void OnCreate() override;
};

/// Escort the wingman to the carrier, and return alone.
class Level1_Mission02 : public Level_Mission {
public:
    void OnCreate() override;

private:
    void ParkWingman();
};

/// From the airbase to the carrier.
class Level1_Mission03 : public Level_Mission {
public:
    void OnCreate() override;
};

/// Film the oil rig from under the radar.
class Level1_Mission04 : public Level_Mission {
public:
    void OnCreate() override;
};

/// Film the port from under the radar, and return to the carrier.
class Level1_Mission05 : public Level_Mission {
public:
    void OnCreate() override;
};

/// A formation flight that ends in a glide.
class Level1_Mission06 : public Level_Mission {
public:
    void OnCreate() override;

private:
    void LoseFuel();

    bool didfailure = false;
};

} // namespace torvane

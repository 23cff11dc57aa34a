#pragma once

#include "levels/missions/Level_Mission.h"

namespace torvane {

/// Off the catapult behind the wingman, to film the power plant.
class Level2_Mission01 : public Level_Mission {
public:
    void OnCreate() override;
};

/// Chase the wingman through the gorge to the second airbase.
class Level2_Mission02 : public Level_Mission {
public:
    void OnCreate() override;

private:
    void StartAltitude();
};

/// Find a lost helicopter near the volcano, with no beacon to fly to.
class Level2_Mission03 : public Level_Mission {
public:
    void OnCreate() override;
};

/// Land in the field, beside the jeep at the bridge.
class Level2_Mission04 : public Level_Mission {
public:
    void OnCreate() override;
};

/// Get out of the field again, and home under the radar.
class Level2_Mission05 : public Level_Mission {
public:
    void OnCreate() override;
};

/// Reach the tanker on the last of the fuel.
class Level2_Mission06 : public Level_Mission {
public:
    Handle<SceneObject> WR; ///< The tanker's rendezvous.

    void OnCreate() override;
};

} // namespace torvane

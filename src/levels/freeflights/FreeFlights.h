#pragma once

#include "levels/Level_Replay.h"

namespace torvane {

// Flights without a score. Each puts the player in a typical situation, and most then leave the sky open.

/// Astern of the carrier, lined up with its angled deck.
class Level_CarrierFinal : public Level_Replay {
public:
    void OnCreate() override;
};

class Level_CarrierLanding : public Level_Replay {
public:
    void OnCreate() override;
};

class Level_CarrierTakeoff : public Level_Replay {
public:
    void OnCreate() override;
};

class Level_CarrierTakeoffTaxi : public Level_Replay {
public:
    void OnCreate() override;
};

/// On the axis of a runway, facing it.
class Level_AirportFinal : public Level_Replay {
public:
    void OnCreate() override;
};

class Level_AirportLanding : public Level_Replay {
public:
    void OnCreate() override;
};

/// On a short final, with no orders.
class Level_AirportLanding1 : public Level_Replay {
public:
    void OnCreate() override;
};

class Level_AirportTakeoff : public Level_Replay {
public:
    void OnCreate() override;
};

class Level_StreetTakeoff : public Level_Replay {
public:
    void OnCreate() override;
};

/// Low on fuel, with a tanker somewhere near; it ends with the landing.
class Level_Refuel : public Level_Replay {
public:
    Handle<SceneObject> WR; ///< The tanker's rendezvous.

    void OnCreate() override;
};

class Level_FreeFlight : public Level_Replay {
public:
    void OnCreate() override;
};

/// Some kilometres from a sight, heading for it.
class Level_FlyOver : public Level_Replay {
public:
    std::string TargetName;

    void OnCreate() override;
};

/// Just the scenery: no goal, and no replay.
class Level_Scenario : public Level {
public:
    void OnCreate() override;
};

} // namespace torvane

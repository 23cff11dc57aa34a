#pragma once

#include "levels/challenges/Level_Challenge.h"

namespace torvane {

// The challenges whose result is the time taken.

class Level_FastCarrierLanding : public Level_Challenge {
    void ListSteps() override;
};

/// Take off, climb, and land where it began.
class Level_TakeoffLanding : public Level_Challenge {
public:
    float altitudeToReach = 10000; ///< Feet.

private:
    void ListSteps() override;
};

class Level_Transfert : public Level_Challenge {
public:
    std::string Destination = "CAR";

private:
    void ListSteps() override;
};

class Level_RefuelChallenge : public Level_Challenge {
public:
    Handle<SceneObject> WR; ///< The tanker's rendezvous.
    Vec3 RefuelPosition;

private:
    void ListSteps() override;
};

class Level_VerticalLanding : public Level_Challenge {
    void ListSteps() override;
};

/// Land, and taxi to the hangar.
class Level_Hangar : public Level_Challenge {
    void ListSteps() override;
};

} // namespace torvane

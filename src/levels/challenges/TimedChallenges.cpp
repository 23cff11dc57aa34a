/*
 * Each challenge here describes its flight as a list of steps, added in the order in which they
 * are to be flown. Most come from the Legs helpers; climbing to a height and parking in the hangar
 * are added directly. The chained calls then set a step's reach, texts and radio calls.
 */
#include "levels/challenges/TimedChallenges.h"

#include "levels/steps/FlightSteps.h"
#include "levels/steps/LandingSteps.h"
#include "levels/steps/Legs.h"

namespace torvane {

namespace {

constexpr float Overhead = 500;

} // namespace

void Level_FastCarrierLanding::ListSteps() {
    Legs::FlyTo(*this, Legs::Carrier).Within(Overhead);
    Legs::Land(*this, Legs::Carrier).Calls("land");
}

void Level_TakeoffLanding::ListSteps() {
    Legs::TakeOff(*this, Airport);
    AddStep<LevelStep_FlyUpTo>().Target(Airport).Orders("msg_upto10000").AltLimit = altitudeToReach;
    Legs::FlyToAndLand(*this, Airport);
}

void Level_Transfert::ListSteps() {
    Legs::TakeOff(*this, Airport);
    Legs::FlyToAndLand(*this, Destination);
}

void Level_RefuelChallenge::ListSteps() {
    // The rendezvous moves to its place before the refuelling leg is built on it.
    WR->SetPosition(RefuelPosition);
    Legs::Refuel(*this, *WR);
    StartLowOnFuel(3300);
}

void Level_VerticalLanding::ListSteps() {
    Legs::FlyTo(*this, Airport).Within(Overhead).Orders("msg_flytotarget").Calls("flytotarget");
    Legs::Land(*this, Airport).Orders("msg_level3mission06_02").Calls("land");
}

void Level_Hangar::ListSteps() {
    Legs::FlyTo(*this, Airport).Within(Overhead);
    AddStep<LevelStep_LandingHangar>().Target(Airport).Orders("msg_hangar");
}

} // namespace torvane

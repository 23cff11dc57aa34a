/*
 * Copies the active aircraft's flight data into one snapshot and derives vertical speed and
 * acceleration from successive snapshots. OnStep feeds SetAircraft from the level during play and,
 * on a server with navigation present, also sends the target and approach figures. SetAircraft
 * stores the values and hands them to the network layer.
 */
#include "aircraft/StateManager.h"

#include "aircraft/Aircraft.h"
#include "engine/scene/Time.h"
#include "game/Master.h"
#include "levels/Level.h"
#include "navigation/KW_NavigationManager.h"
#include "remote/NetworkMain.h"

namespace torvane {

void StateManager::OnCreate() {
    ActiveStateManager = this;
}

void StateManager::OnStep(float /*dt*/) {
    const Level* level = Level::ActiveLevel;
    if (!level || !Master::IsPlayRunning()) return;
    const Aircraft& aircraft = *level->ActiveAircraft;
    SetAircraft(aircraft.Object().Position(), aircraft.Object().EulerAngles(), aircraft.Velocita, aircraft.Altitude,
                level->ILSState, aircraft.Vertical, aircraft.FuelLeft / aircraft.InitialFuel, level->LevelTime);
    const KW_NavigationManager* navigation = KW_NavigationManager::instance;
    if (!NetworkMain::IsServer || !navigation) return;
    const KW_NavigationState& target = navigation->NavigationState;
    NetworkMain::Call(Protocol::RpcSetTarget, target.Ident, target.Distance, target.Heading, target.VAngle,
                      target.HAngle);
    // Unpacks the approach tuple into separate arguments, so its elements must match what
    // RpcSetApproach takes, in order.
    std::apply([](const auto&... values) { NetworkMain::Call(Protocol::RpcSetApproach, values...); },
               NetworkMain::ShownApproach());
}

void StateManager::SetAircraft(Vec3 position, Vec3 eulerAngles, float speed, float altitude, int ilsState,
                               bool vertical, float fuelLeft, float levelTime) {
    // A controller's snapshots arrive at any pace, so only their own clock says how far apart they are.
    const float elapsed = NetworkMain::IsClient ? levelTime - LevelTime : Time::Step;
    // The first snapshot has nothing to compare with and gives rates of 0 without dividing. Later,
    // a snapshot whose clock has not advanced leaves the old rates standing. On a client, going
    // from 10.0 to 10.5 s while y rises from 100 to 104 and speed falls from 80 to 79 gives 8 m/s
    // and -2 m/s².
    if (elapsed > 0 || !lastSpeed) {
        VerticalSpeed = lastYPosition ? (position.y - *lastYPosition) / elapsed : 0;
        DeltaSpeed = lastSpeed ? (speed - *lastSpeed) / elapsed : 0;
    }
    lastYPosition = position.y;
    lastSpeed = speed;

    lastAircraftPosition = AircraftPosition = position;
    AircraftEulerAngles = eulerAngles;
    Speed = speed;
    Altitude = altitude;
    ILSState = ilsState;
    Vertical = vertical;
    FuelLeft = fuelLeft;
    // Stored only now, because the elapsed time above is measured against the previous value.
    LevelTime = levelTime;
    // The two derived rates are not sent; a receiver works them out from the snapshots it gets.
    NetworkMain::Mirror(Protocol::RpcSetAircraft, position, eulerAngles, speed, altitude, ilsState, vertical, fuelLeft,
                        levelTime);
}

} // namespace torvane

/*
 * Retries the aircraft lookup until it succeeds, then switches the tanks when the need changes.
 */
#include "menus/home/AircraftMenuTanks.h"

#include "game/Master.h"

namespace torvane {

void AircraftMenuTanks::Refresh(bool always) {
    if (!aircraftItem) aircraftItem = Master::FindAircraft(AircraftID);
    if (!aircraftItem) return;
    const bool needed = aircraftItem->HasSettingFuelTanks();
    // Waking skips this test, as the flag may not match the tanks yet.
    if (!always && needed == hasSettingFuelTanks) return;
    hasSettingFuelTanks = needed;
    for (const auto& tank : Tanks)
        if (tank) tank->SetActive(needed);
}

} // namespace torvane

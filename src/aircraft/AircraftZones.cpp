/*
 * Keeps the set of zones around the airframe and picks the one that names the surface. Enter and
 * Leave maintain the set by object id, and Surface drops dead handles before it ranks the rest.
 */
#include "aircraft/AircraftZones.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace torvane {

namespace {

/// Of overlapping zones the highest rank names the surface; 0 never does.
int RankOf(const Collider& zone) {
    const std::string& name = zone.Name();
    if (name == "over_stradahangar") return 3;
    if (name == "over_runway") return 2;
    return name == "over_street" || name == "over_ponte" ? 1 : 0;
}

} // namespace

bool AircraftZones::Enter(Collider& zone) {
    // An id that is already present keeps its entry, and the result is then false.
    return AircraftOverList.emplace(zone.Object().Id(), &zone).second;
}

void AircraftZones::Leave(Collider& zone) {
    AircraftOverList.erase(zone.Object().Id());
}

Collider* AircraftZones::Surface() {
    // Must come first, since RankOf dereferences each handle that is left.
    std::erase_if(AircraftOverList, [](const auto& entry) { return !entry.second; });
    Collider* surface = nullptr;
    // Starting at 1 passes over zones of rank 0, such as "over_Ocean", and gives null if there are
    // no others. Equal ranks replace each other, so the highest id wins: a street with id 5, a
    // runway with id 9 and a street with id 12 yield the runway.
    int best = 1;
    for (const auto& [id, zone] : AircraftOverList) {
        if (RankOf(*zone) < best) continue;
        best = RankOf(*zone);
        surface = zone;
    }
    return surface;
}

} // namespace torvane

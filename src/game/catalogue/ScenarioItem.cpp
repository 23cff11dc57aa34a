/*
 * Picks one airport from the scenario's list, or "ARP1" when the list is empty.
 */
#include "game/catalogue/ScenarioItem.h"

#include "engine/core/Random.h"
#include "engine/core/Text.h"

namespace torvane {

std::string ScenarioItem::GetRandomAirport() const {
    if (Airports.empty()) return "ARP1";
    return std::string(Random::Pick(Text::Split(Airports, ';')));
}

} // namespace torvane

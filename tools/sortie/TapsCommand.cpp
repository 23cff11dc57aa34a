/*
 * Prints one line of JSON for each tap, flying every type in a game of its own.
 */
#include "sortie/TapsCommand.h"

#include "game/Master.h"
#include "game/catalogue/AircraftItem.h"
#include "sortie/KeyTaps.h"
#include "sortie/ThrowawayGame.h"

#include <fmt/format.h>

namespace torvane {

void TapsCommand::Describe(OptionList& options) {
    options.Optional("--aircraft", aircraft, "One type; by default all of them");
    options.Optional("--fps", fps, "Frames a second");
}

int TapsCommand::Run() {
    if (!(fps >= 1)) throw std::runtime_error("--fps must be 1 or more");
    std::vector<std::string> types;
    if (!aircraft.empty()) types.push_back(aircraft);
    else {
        // Opened just to read the catalogue. It closes with this block, before the loop opens its
        // own games, and the IDs are kept as copies.
        ThrowawayGame game;
        for (const AircraftItem* item : Master::AircraftsAvailable) types.push_back(item->ID);
    }
    for (const std::string& type : types) {
        ThrowawayGame game;
        for (const KeyTap& tap : TapFlightKeys(game, type, fps)) fmt::print("{}\n", tap.Json(type));
        // Shows a type's lines once it is done, even through a pipe.
        std::fflush(stdout);
    }
    return 0;
}

} // namespace torvane

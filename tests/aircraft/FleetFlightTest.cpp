#include "aircraft/Aircraft.h"
#include "game/Master.h"
#include "game/catalogue/AircraftItem.h"
#include "levels/Level.h"
#include "sortie/Sortie.h"
#include "support/Catalogue.h"

#include <gtest/gtest.h>

namespace torvane {

namespace {

/// The flights that every type of the catalogue must be able to make: from a runway, onto a runway, and for a type that
/// the carrier takes, off its deck and onto it. Two seeds give two winds and two starting places.
class FleetFlightTest : public testing::TestWithParam<std::string> {};

TEST_P(FleetFlightTest, TheTestPilotWinsEveryFreeFlightOnFullTanks) {
    const std::string type = GetParam();
    for (int seed : {1, 2}) {
        for (const std::string entry : {"0129", "0128", "0126", "0125"}) {
            SCOPED_TRACE(entry + " with seed " + std::to_string(seed));
            ThrowawayGame game({}, seed);
            const bool fromDeck = entry == "0126" || entry == "0125";
            if (fromDeck && !Master::FindAircraft(type)->CarrierEnabled) continue;
            Sortie sortie(game, {.Entry = entry, .Aircraft = type, .Seed = seed, .Fuel = 1});
            EXPECT_EQ(sortie.Fly(), Sortie::Result::Win) << sortie.Report(0);
            EXPECT_FALSE(Level::ActiveLevel->ActiveAircraft->Stallo) << "won on the way down";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fleet, FleetFlightTest, testing::ValuesIn(CatalogueTypes()),
                         [](const auto& info) { return info.param; });

} // namespace

} // namespace torvane

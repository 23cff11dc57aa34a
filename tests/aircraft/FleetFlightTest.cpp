#include "aircraft/Aircraft.h"
#include "game/AircraftItem.h"
#include "game/Master.h"
#include "levels/Level.h"
#include "sortie/Sortie.h"

#include <gtest/gtest.h>

namespace torvane {

namespace {

constexpr const char* Fleet[] = {"F18", "F14", "C2A",  "A6",   "HAR", "F35",    "F4E", "M29",     "A7",
                                 "F16", "F22", "SU47", "C130", "EF",  "RAFALE", "A10", "TORNADO", "F104"};

/// The flights that every type must be able to make: from a runway, onto a runway, and for a type that the carrier
/// takes, off its deck and onto it. Two seeds give two winds and two starting places.
class FleetFlightTest : public testing::TestWithParam<const char*> {};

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

INSTANTIATE_TEST_SUITE_P(Fleet, FleetFlightTest, testing::ValuesIn(Fleet),
                         [](const auto& info) { return std::string(info.param); });

} // namespace

} // namespace torvane

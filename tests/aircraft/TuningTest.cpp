/*
 * Feeds AircraftTuning short YAML texts with one fault each and expects an AssetError that names
 * the file, line and key. It then reads the tuning of the shipped aircraft and expects no error,
 * and lastly checks that Curve and Gradient give usable values for NaN.
 */
#include "aircraft/AircraftTuning.h"
#include "cockpit/Ramps.h"
#include "engine/core/Assets.h"
#include "engine/core/Data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace torvane {

namespace {

TEST(AircraftTuning, RefusesAFigureOutOfItsRangeNamingTheFileLineAndKey) {
    struct Case {
        const char* Yaml;
        const char* Message;
    };
    const Case cases[] = {
        {"MaxPower: 1e39\nMaxSpeed: 450\n", "F18/tuning.yaml:1: MaxPower: is too large a number"},
        {"MaxPower: 196000\nMaxSpeed: .nan\n", "F18/tuning.yaml:2: MaxSpeed: expected a number"},
        {"MaxPower: 196000\nMaxSpeed: 450\nAltTang: 0\n", "F18/tuning.yaml:3: AltTang: must be from 1 to"},
        {"MaxPower: 196000\nMaxSpeed: 450\nFuelBurnFactor: -3\n", "F18/tuning.yaml:3: FuelBurnFactor: must be from"},
        {"MaxPower: 196000\nMaxSpeed: 450\nFlapStallSpeeds: [80, 78, 1e30, 74, 72]\n",
         "F18/tuning.yaml:3: FlapStallSpeeds: must be from 1 to 2000"},
        {"MaxPower: -1\nMaxSpeed: 450\n", "F18/tuning.yaml:1: MaxPower: must be from 1 to"},
        {"MaxPower: 196000\nMaxSpeed: 450\nArrestAnchor: [0, -2]\n", "F18/tuning.yaml:3: ArrestAnchor: needs three"},
        {"MaxPower: 196000\nMaxSpeed: 450\nArrestAnchor: [0, -2, -8000]\n",
         "F18/tuning.yaml:3: ArrestAnchor: must be from -1000 to 1000"},
        {"MaxSpeed: 450\n", "F18/tuning.yaml:1: MaxPower: missing"},
    };
    for (const Case& bad : cases) {
        // Made anew for each case, so that no figure read earlier can stand in for a missing one.
        AircraftTuning tuning;
        EXPECT_THAT([&] { tuning.ReadTuning(Data::Parse(bad.Yaml, "F18/tuning.yaml")); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(bad.Message)))
            << bad.Yaml;
    }
}

TEST(AircraftTuning, TakesEveryShippedType) {
    for (const std::string& type : Assets::List("aircraft")) {
        // An entry without a tuning file is passed over rather than counted as a failure.
        if (!Assets::Exists("aircraft/" + type + "/tuning.yaml")) continue;
        AircraftTuning tuning;
        EXPECT_NO_THROW(tuning.ReadTuning(Data::Load("aircraft/" + type + "/tuning.yaml"))) << type;
    }
}

TEST(Curve, HoldsItsFirstKeyForNaN) {
    const Curve curve{{{0, 2}, {1, 4}, {3, 8}}};
    // No ordered comparison with NaN is true, so a search through the keys needs a defined place
    // to end.
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 2);
    // Halfway between the keys (1, 4) and (3, 8): 4 + 0.5 * (8 - 4) = 6.
    EXPECT_EQ(curve.Evaluate(2), 6);
    const Gradient gradient{{{0, Color{0, 0, 0, 1}}, {1, Color{1, 1, 1, 1}}}};
    EXPECT_TRUE(std::isfinite(gradient.Evaluate(std::numeric_limits<float>::quiet_NaN()).r));
}

} // namespace

} // namespace torvane

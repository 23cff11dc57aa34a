#include "aircraft/AircraftTuning.h"

#include "engine/core/Data.h"

#include <map>
#include <variant>

namespace torvane {

namespace {

using T = AircraftTuning;
using Field = std::variant<float T::*, int T::*, bool T::*, T::FlapTable T::*>;

const std::map<std::string_view, Field> Fields = {
    {"MaxPower", &T::MaxPower},
    {"MaxJATOPower", &T::MaxJATOPower},
    {"AltTang", &T::AltTang},
    {"FuelBurnFactor", &T::FuelBurnFactor},
    {"ExponentialThrottle", &T::ExponentialThrottle},
    {"MaxSpeed", &T::MaxSpeed},
    {"StableFlight", &T::StableFlight},
    {"InitialMaxSpeed", &T::InitialMaxSpeed},
    {"SpeedFactorH", &T::SpeedFactorH},
    {"SpeedFactorV", &T::SpeedFactorV},
    {"FlapStallSpeeds", &T::FlapStallSpeeds},
    {"FlapDragFactors", &T::FlapDragFactors},
    {"CoefficienteAirbrake", &T::CoefficienteAirbrake},
    {"CoefficienteWheelBrake", &T::CoefficienteWheelBrake},
    {"TakeOffTorque", &T::TakeOffTorque},
    {"MaxLandingSpeed", &T::MaxLandingSpeed},
    {"MaxTaxiSpeed", &T::MaxTaxiSpeed},
    {"MaxCarrierLandingSpeed", &T::MaxCarrierLandingSpeed},
    {"MaxWaterLandingSpeed", &T::MaxWaterLandingSpeed},
    {"MaxVerticalLandingSpeed", &T::MaxVerticalLandingSpeed},
    {"CameraDistance", &T::CameraDistance},
    {"CameraHeight", &T::CameraHeight},
    {"BurnsLenght", &T::BurnsLenght},
};

void Read(const Data& value, auto& field) {
    value.ReadInto(field);
}

void Read(const Data& value, T::FlapTable& table) {
    const std::vector<float> entries = value.AsList<float>();
    if (entries.size() != table.size()) value.Fail("needs one number for each of the five flap detents");
    std::ranges::copy(entries, table.begin());
}

} // namespace

void AircraftTuning::ReadTuning(const Data& file) {
    for (const auto& [key, value] : file.Entries()) {
        const auto field = Fields.find(key);
        if (field == Fields.end()) value.Fail("is not a figure of an aircraft");
        std::visit([&, &value = value](auto member) { Read(value, this->*member); }, field->second);
    }
    for (const char* key : {"MaxPower", "MaxSpeed"})
        if (file[key].As<float>() <= 0) file[key].Fail("must be positive");
}

} // namespace torvane

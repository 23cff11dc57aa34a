/*
 * Fills an aircraft's figures from its data file through a table that maps each key to a member
 * and its allowed range. ReadTuning looks up each key and visits the member pointer, and the
 * member's type picks the Read overload that converts and checks the value. Figures that the file
 * leaves out keep the defaults of the struct, except the two that must be given.
 */
#include "aircraft/AircraftTuning.h"

#include "engine/core/Data.h"

#include <fmt/format.h>

#include <map>
#include <variant>

namespace torvane {

namespace {

using T = AircraftTuning;
using Member = std::variant<float T::*, int T::*, bool T::*, Vec3 T::*, T::FlapTable T::*>;

/// The values that a figure may take, both ends included; far wider than any type needs, narrow enough that the
/// flight step stays finite.
struct Range {
    double Low = 0, High = 0;
};

// Target says which member to write and, through its type, how to read it; Allowed applies to each
// number of a vector or table separately.
struct Field {
    Member Target;
    Range Allowed{};
};

constexpr Range Speed{1, 2000};        ///< m/s
constexpr Range Force{0, 1e7};         ///< N
constexpr Range Factor{0, 100};        ///< A multiplier.
constexpr Range Distance{-1000, 1000}; ///< m
constexpr Range WheelTorque{0, 1e6};   ///< N m
constexpr Range Stiffness{0, 1e6};     ///< N/m
constexpr Range NoRange{};             ///< For a flag.

// A new figure needs a member in the header and a row here; a key without a row is refused. The
// lower bound of 1 for MaxPower, MaxSpeed and AltTang rules out zero.
const std::map<std::string_view, Field> Fields = {
    {"MaxPower", {&T::MaxPower, {1, Force.High}}},
    {"MaxJATOPower", {&T::MaxJATOPower, Force}},
    {"AltTang", {&T::AltTang, {1, 1e5}}},
    {"FuelBurnFactor", {&T::FuelBurnFactor, {0, 1000}}},
    {"ExponentialThrottle", {&T::ExponentialThrottle, NoRange}},
    {"MaxSpeed", {&T::MaxSpeed, Speed}},
    {"StableFlight", {&T::StableFlight, Speed}},
    {"InitialMaxSpeed", {&T::InitialMaxSpeed, {0, Speed.High}}},
    {"SpeedFactorH", {&T::SpeedFactorH, Factor}},
    {"SpeedFactorV", {&T::SpeedFactorV, Factor}},
    {"FlapStallSpeeds", {&T::FlapStallSpeeds, Speed}},
    {"FlapDragFactors", {&T::FlapDragFactors, Factor}},
    {"CoefficienteAirbrake", {&T::CoefficienteAirbrake, {0, 1000}}},
    {"CoefficienteWheelBrake", {&T::CoefficienteWheelBrake, WheelTorque}},
    {"TakeOffTorque", {&T::TakeOffTorque, Factor}},
    {"ArrestAnchor", {&T::ArrestAnchor, Distance}},
    {"ArrestStiffness", {&T::ArrestStiffness, Stiffness}},
    {"HoverDrag", {&T::HoverDrag, {0, 1000}}},
    {"MaxLandingSpeed", {&T::MaxLandingSpeed, {0, Speed.High}}},
    {"MaxTaxiSpeed", {&T::MaxTaxiSpeed, {0, Speed.High}}},
    {"MaxCarrierLandingSpeed", {&T::MaxCarrierLandingSpeed, {0, Speed.High}}},
    {"MaxWaterLandingSpeed", {&T::MaxWaterLandingSpeed, {0, Speed.High}}},
    {"MaxVerticalLandingSpeed", {&T::MaxVerticalLandingSpeed, {0, Speed.High}}},
    {"CameraDistance", {&T::CameraDistance, Distance}},
    {"CameraHeight", {&T::CameraHeight, Distance}},
    {"BurnsLenght", {&T::BurnsLenght, Factor}},
};

template <class Number>
Number InRange(const Data& value, Range allowed) {
    const auto number = value.As<Number>();
    // Both ends are accepted: for MaxSpeed, 1 and 2000 pass and 2001 fails. An int is compared as
    // a double, so one check serves both number types.
    if (number < allowed.Low || number > allowed.High)
        value.Fail(fmt::format("must be from {} to {}", allowed.Low, allowed.High));
    return number;
}

// Being an exact match that is no template, this is chosen over the template below, which would
// check a flag against NoRange, 0 to 0, and so refuse true.
void Read(const Data& value, bool& field, Range /*allowed*/) {
    field = value.As<bool>();
}

template <class Number>
void Read(const Data& value, Number& field, Range allowed) {
    field = InRange<Number>(value, allowed);
}

void Read(const Data& value, Vec3& point, Range allowed) {
    const std::vector<Data> entries = value.Items();
    if (entries.size() != 3) value.Fail("needs three numbers, x, y and z");
    for (int axis = 0; axis < 3; ++axis) point[axis] = InRange<float>(entries[axis], allowed);
}

void Read(const Data& value, T::FlapTable& table, Range allowed) {
    const std::vector<Data> entries = value.Items();
    // The count must match exactly, as position alone ties a number to its detent: the third
    // entry, index 2, belongs to 15 degrees.
    if (entries.size() != table.size()) value.Fail("needs one number for each of the five flap detents");
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = InRange<float>(entries[i], allowed);
}

} // namespace

void AircraftTuning::ReadTuning(const Data& file) {
    for (const auto& [key, value] : file.Entries()) {
        const auto field = Fields.find(key);
        // The visit below dereferences the iterator, so it relies on Fail not returning.
        if (field == Fields.end()) value.Fail("is not a figure of an aircraft");
        // The value gets a capture of its own because it is a structured binding, which lambdas
        // could not capture directly before C++20.
        std::visit([&, &value = value](auto member) { Read(value, this->*member, field->second.Allowed); },
                   field->second.Target);
    }
    // Both default to 0, which lies outside their own ranges, so no usable value exists unless the
    // file sets one.
    for (const char* key : {"MaxPower", "MaxSpeed"})
        if (!file[key]) file[key].Fail("must be given");
}

} // namespace torvane

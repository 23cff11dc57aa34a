#pragma once

#include <string>
#include <string_view>

namespace torvane {

/// The way a language writes numbers.
class Culture {
public:
    /// US English.
    Culture() = default;
    /// From a tag such as "de-DE".
    explicit Culture(std::string_view tag);
    /// The culture of the device's own settings.
    static const Culture& OfDevice();

    const std::string& Name() const { return name; }

    /// Writes a number by a picture such as "0", "000", "0.0", "0.##" or "#,##0.00": 0 is a digit, # a digit that may
    /// be left out, a comma asks for grouping, and other characters around them stand as they are. Up to three
    /// pictures joined by ";" serve positive, negative and zero values. Halves round away from zero.
    std::string Format(double value, std::string_view picture) const;

private:
    std::string name = "en-US";
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

} // namespace torvane

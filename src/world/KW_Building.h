#pragma once

#include "world/KW_Coordinate.h"

#include <optional>
#include <string_view>

namespace torvane {

/// A landmark, which the terrain tile that it lies in sets up from a template.
class KW_Building : public KW_Coordinate {
public:
    std::string ResourceName;

    /// From "template;latitude;longitude"; empty if malformed.
    static std::optional<KW_Building> Parse(std::string_view line);

    std::string ToString() const;
};

} // namespace torvane

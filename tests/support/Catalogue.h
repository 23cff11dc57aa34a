#pragma once

#include "engine/core/Data.h"

#include <string>
#include <vector>

namespace torvane {

/// The ids of the types in the aircraft catalogue, read from its file: suites are made of them before a game starts.
inline std::vector<std::string> CatalogueTypes() {
    std::vector<std::string> ids;
    for (const auto& [id, row] : Data::Load("catalogue/aircraft.yaml")["Types"].Entries()) ids.push_back(id);
    return ids;
}

} // namespace torvane

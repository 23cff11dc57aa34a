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

/// The ids of the entries in the level catalogue, in its order, read from its file as `PlayBox::LoadPlayBoxes` reads
/// it.
inline std::vector<std::string> CatalogueEntries() {
    std::vector<std::string> ids;
    for (const Data& group : Data::Load("catalogue/levels.yaml").Items())
        for (const Data& entry : group["Entries"].Items()) ids.push_back(entry["ID"].As<std::string>());
    return ids;
}

} // namespace torvane

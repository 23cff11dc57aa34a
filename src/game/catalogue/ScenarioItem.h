#pragma once

#include <string>

namespace torvane {

/// One area of the scenario catalogue.
struct ScenarioItem {
    std::string ID; ///< Also the localisation key of its title.
    std::string Scene;
    std::string Airports; ///< Ids, separated by ";".
    bool isNew = false;
    bool isStandard = false; ///< May be drawn for a level that names no scene.

    std::string GetRandomAirport() const;
};

} // namespace torvane

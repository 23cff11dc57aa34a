#pragma once

#include "levels/Level_Replay.h"

#include <functional>

namespace torvane {

/// Shows every airport of the world database in turn, first from its runway and then from above, one scene load
/// each. The airport that it is at is kept in the stored settings across those loads.
class Level_TestAirports : public Level_Replay {
public:
    static constexpr std::string_view IndexKey = "TestAirportIndex", ViewKey = "TestAirportIndex_test";

    int StartFromIndex = -1; ///< Below 0 keeps the stored airport.
    int index = 0;           ///< In the world database's list of airports.
    int test = 0;            ///< 0 on the runway, 1 from above.
    /// Shows the text of the button that goes on, once the airport is known.
    std::function<void(const std::string&)> ShowButtonText;

    void OnCreate() override;
    void StartIntro() override;
    /// The button's action: the same airport from above, or the next one on its runway.
    void Next();
};

} // namespace torvane

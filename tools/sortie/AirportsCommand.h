#pragma once

#include "sortie/Command.h"
#include "sortie/ThrowawayGame.h"

namespace torvane {

class KW_Airport;

/// Builds airports of the real world on their terrain, and checks that each is sound.
class AirportsCommand : public Command {
public:
    AirportsCommand() : Command("airports", "Build the airports of the real world, and check each one") {}

    void Describe(OptionList& options) override;
    int Run() override;

private:
    void Photograph(ThrowawayGame& game, const KW_Airport& airport) const;

    std::string idents; ///< Such as "LIPX;KJFK;"; empty for every airport.
    std::string detail = "Full";
    RuntimeOptions runtime;
    std::string picture; ///< Of the first airport, from above.
    float hour = 11, height = 3000, tilt = 0;
    float heading = -1; ///< Degrees from north of the camera's look; below 0, north or down the runway.
    float zoom = 0;     ///< As the player's: the view spans 60 + 30 × zoom degrees.
    bool threshold = false;
    std::string building; ///< The name of one to look at in place of the airport, such as TWR_3.
    int frames = 0;       ///< Pictures more, a step apart, as the camera flies on.
};

} // namespace torvane

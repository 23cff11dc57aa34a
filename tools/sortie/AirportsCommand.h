#pragma once

#include "sortie/Command.h"

namespace torvane {

/// Builds airports of the real world on their terrain, and checks that each is sound.
class AirportsCommand : public Command {
public:
    AirportsCommand() : Command("airports", "Build the airports of the real world, and check each one") {}

    void Describe(OptionList& options) override;
    int Run() override;

private:
    std::string idents; ///< Such as "LIPX;KJFK;"; empty for every airport.
    std::string detail = "Full";
};

} // namespace torvane

#pragma once

#include "sortie/Command.h"

namespace torvane {

/// Draws every type on one sheet, from above, from the side and from three-quarters; or one type, large, at work.
class FleetCommand : public Command {
public:
    FleetCommand() : Command("fleet", "Draw the aircraft on one sheet") {}

    void Describe(OptionList& options) override;
    int Run() override;

private:
    std::string out;
    std::string aircraft;
};

} // namespace torvane

#pragma once

#include "sortie/Command.h"

namespace torvane {

/// Flies each type on full tanks and measures its take-off run, its top speed in level flight and its clean stall.
class MeasureCommand : public Command {
public:
    MeasureCommand() : Command("measure", "Measure the take-off run, top speed and stall speed of each type") {}

    void Describe(OptionList& options) override;
    int Run() override;

private:
    std::string aircraft;
    std::string out;
};

} // namespace torvane

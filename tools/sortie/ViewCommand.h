#pragma once

#include "sortie/Command.h"

namespace torvane {

/// Photographs a scenario's scenery from given points, with no flight in it.
class ViewCommand : public Command {
public:
    ViewCommand() : Command("view", "Draw a scenario's scenery from given points") {}

    void Describe(OptionList& options) override;
    int Run() override;

private:
    RuntimeOptions display{.Output = RuntimeOptions::Display::Offscreen};
    std::string scenario = "islands", carrier = "Carrier", shots, out;
    int frames = 0;
};

} // namespace torvane

#pragma once

#include "sortie/Command.h"

namespace torvane {

/// Taps each flight key from level flight and measures how far the aircraft turns, and how soon it stops.
class TapsCommand : public Command {
public:
    TapsCommand() : Command("taps", "Tap each flight key for longer and longer, and measure the answer") {}

    void Describe(OptionList& options) override;
    int Run() override;

private:
    std::string aircraft;
    float fps = 50;
};

} // namespace torvane

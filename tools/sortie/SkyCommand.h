#pragma once

#include "sortie/Command.h"

namespace torvane {

/// Draws the open sea through the day and in every weather on one sheet, and times the frames.
class SkyCommand : public Command {
public:
    SkyCommand() : Command("sky", "Draw the sky and the sea at several hours and in every weather") {}

    void Describe(OptionList& options) override;
    int Run() override;

private:
    RuntimeOptions display{.Output = RuntimeOptions::Display::Offscreen};
    std::string out, only, detail = "Full";
    float height = 120, heading = 280, pitch = 0;
    int frames = 0;
};

} // namespace torvane

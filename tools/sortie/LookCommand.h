#pragma once

#include "sortie/Command.h"
#include "sortie/Sortie.h"

namespace torvane {

/// Saves one frame of a flight of the test pilot's.
class LookCommand : public Command {
public:
    LookCommand() : Command("look", "Save a picture of a moment in a flight") {}

    void Describe(OptionList& options) override;
    int Run() override;

private:
    SortiePlan plan;
    RuntimeOptions display{.Output = RuntimeOptions::Display::Offscreen};
    float at = 0;
    std::string out;
    int view = 0;
    std::string detail = "full";
    std::string language = "english";
    int frames = 0;
};

} // namespace torvane

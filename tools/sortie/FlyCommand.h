#pragma once

#include "sortie/Command.h"
#include "sortie/Sortie.h"

namespace torvane {

/// Has the test pilot fly an entry to its end. It logs each step, then reports in JSON, and succeeds only on a win.
class FlyCommand : public Command {
public:
    FlyCommand() : Command("fly", "Fly a catalogue entry with the test pilot") {}

    void Describe(OptionList& options) override;
    int Run() override;

private:
    SortiePlan plan;
    std::string profile;
    std::string shots;
    float trace = 0;
    float until = 0;
    std::string replay;
    /// Its size is that of the pictures of the steps and of the replay.
    RuntimeOptions display;
    std::string language = "english";
};

} // namespace torvane

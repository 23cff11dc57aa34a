#pragma once

#include "sortie/Command.h"
#include "sortie/WorldFlight.h"

namespace torvane {

/// Looks at the real world from any place, or measures how it loads and streams.
class WorldCommand : public Command {
public:
    WorldCommand() : Command("world", "Picture the real world from any place, or measure its streaming") {}

    void Describe(OptionList& options) override;
    int Run() override;

private:
    RuntimeOptions runtime;
    WorldFlight::Start start;
    float kilometres = 0;
    std::string detail = "Full";
    std::string picture;
};

} // namespace torvane

#pragma once

#include "sortie/Command.h"

#include <string>

namespace torvane {

/// Times real frames of the game's heaviest moments, each in a process of its own so that its peak memory is its own.
/// Prints one line of JSON a case: `case`, `median_ms`, `p99_ms`, `processor_ms` (the processor time of all threads, a
/// frame or a load, which a busy machine disturbs far less than the wall time) and `peak_mb`; a load also gives
/// `first_ms`, the process's first, from the start of its scene's load to its first frame drawn, once the surfaces
/// that the menus draw ahead for the chosen entry are drawn and its scene's preparation is done. It measures; it
/// judges nothing.
class BenchCommand : public Command {
public:
    BenchCommand() : Command("bench", "Time the frames and loads of the heaviest moments") {}

    void Describe(OptionList& options) override;
    int Run() override;

private:
    /// Empty runs every case, each in a child process.
    std::string only;
    int frames = 150;
    /// Empty keeps nothing between runs.
    std::string dataFolder;
    RuntimeOptions display{.Output = RuntimeOptions::Display::Offscreen};
};

} // namespace torvane

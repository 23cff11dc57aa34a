#pragma once

#include "sortie/Command.h"

#include <string>

namespace torvane {

/// Feeds one reader of outside input with texts that grow from a few good ones by random damage, for as long as it is
/// told. Built with the sanitizers, it finds what a hostile server or peer could break. A text that fails a check is
/// written to a folder, to become a test case.
class FuzzCommand : public Command {
public:
    FuzzCommand() : Command("fuzz", "Feed a reader of outside input with damaged texts") {}

    void Describe(OptionList& options) override;
    int Run() override;

private:
    std::string reader;
    float minutes = 1;
    int seed = 1;
    std::string found = "fuzz-found";
};

} // namespace torvane

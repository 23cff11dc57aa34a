#pragma once

#include "engine/platform/Runtime.h"

#include <memory>
#include <span>
#include <string>

namespace CLI {
class App;
}

namespace torvane {

/// Declares a command's options, each of which fills a field. A name without dashes is positional.
class OptionList {
public:
    explicit OptionList(CLI::App& parser) : parser(parser) {}

    /// For std::string, int and float.
    template <class T>
    void Optional(const char* name, T& field, const char* help);
    template <class T>
    void Required(const char* name, T& field, const char* help);
    void Flag(const char* name, bool& field, const char* help);
    /// `--size WxH`.
    void Size(RuntimeOptions& options);

private:
    CLI::App& parser;
};

/// One thing that `sortie` can do. Its options are its fields.
class Command {
public:
    Command(const char* name, const char* summary) : Name(name), Summary(summary) {}
    virtual ~Command() = default;

    const char* const Name;
    const char* const Summary;

    virtual void Describe(OptionList& options) = 0;
    /// Gives the program's exit code. What it throws is printed as one line.
    virtual int Run() = 0;
};

/// Runs the command that the arguments name.
int Dispatch(std::span<const std::unique_ptr<Command>> commands, int argc, char** argv);

} // namespace torvane

/*
 * Turns the program's arguments into filled fields and one running command, by way of CLI11.
 * Dispatch gives each command a subcommand and lets it bind its fields through an OptionList; the
 * parse then writes the fields and calls the chosen command's Run. The parser holds references to
 * those fields, so the commands must outlive the parse.
 */
#include "sortie/Command.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace torvane {

template <class T>
void OptionList::Optional(const char* name, T& field, const char* help) {
    parser.add_option(name, field, help)->capture_default_str();
}

template <class T>
void OptionList::Required(const char* name, T& field, const char* help) {
    parser.add_option(name, field, help)->required();
}

// The templates' bodies are in this file alone, so a field of another type needs its own line
// here, or the program does not link.
template void OptionList::Optional(const char*, std::string&, const char*);
template void OptionList::Optional(const char*, int&, const char*);
template void OptionList::Optional(const char*, float&, const char*);
template void OptionList::Required(const char*, std::string&, const char*);
template void OptionList::Required(const char*, int&, const char*);
template void OptionList::Required(const char*, float&, const char*);

void OptionList::Flag(const char* name, bool& field, const char* help) {
    parser.add_flag(name, field, help);
}

void OptionList::Size(RuntimeOptions& options) {
    // Bound to no field: the value reaches the options only through ReadSize in the check, and an
    // empty string tells CLI11 that it passed.
    parser.add_option("--size", "The picture's size in pixels")
        ->type_name("WxH")
        ->check([&options](const std::string& size) {
            return options.ReadSize(size) ? std::string() : "expected a size such as 1280x720";
        });
}

int Dispatch(std::span<const std::unique_ptr<Command>> commands, int argc, char** argv) {
    CLI::App app("Flies, photographs and measures Torvane", "sortie");
    app.require_subcommand(1);
    int exitCode = 0;
    for (const auto& command : commands) {
        CLI::App& parser = *app.add_subcommand(command->Name, command->Summary);
        OptionList options(parser);
        command->Describe(options);
        parser.callback([&] { exitCode = command->Run(); });
    }
    try {
        app.parse(argc, argv);
        return exitCode;
    } catch (const CLI::Success& answered) {
        // CLI11 throws this for --help. It is a std::exception too, so it has to be caught first,
        // or help would end as an error.
        return app.exit(answered);
    } catch (const std::exception& error) {
        std::cerr << "sortie: " << error.what() << '\n';
        // Run is called from within parse, so this code covers both bad arguments and whatever a
        // command throws.
        return 2;
    }
}

} // namespace torvane

/*
 * Turns the command line and one environment variable into runtime options, then brings the game
 * up and runs it. `Describe` binds options to fields of `Arguments`, so parsing fills the struct
 * in place, and `Play` consumes it. The order in `Play` counts: the runtime exists before settings
 * are stored, and content is registered before the start scene loads. A standard exception that
 * reaches `main` becomes one line on the error stream and exit code 1.
 */
#include "aircraft/Aircraft.h"
#include "content/Content.h"
#include "engine/platform/Device.h"
#include "engine/platform/Runtime.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace torvane {
namespace {

struct Arguments {
    RuntimeOptions Options{
        .Output = RuntimeOptions::Display::Window, .Sound = true, .DataFolder = Runtime::DefaultDataFolder()};
    std::vector<std::string> Assignments;
    bool RouteMarkers = false;
};

void Describe(CLI::App& app, Arguments& arguments) {
    RuntimeOptions& options = arguments.Options;
    // CLI11 takes an empty string from a check as success and any other text as the error message.
    const auto require = [](bool holds, const char* expectation) { return holds ? std::string() : expectation; };

    app.set_version_flag("--version", "Torvane " TORVANE_VERSION);
    app.add_option("--size", "The window's size in pixels (1280x720)")
        ->type_name("WxH")
        ->check([&options, require](const std::string& size) {
            // No variable is bound to this option, so the check itself hands the text to the
            // runtime options.
            return require(options.ReadSize(size), "expected a size such as 1280x720");
        });
    app.add_flag("--fullscreen", options.Fullscreen, "Fill the screen");
    app.add_option("--data-dir", options.DataFolder, "Where settings and records are kept (the XDG data folder)")
        ->type_name("DIR");
    app.add_option("--server", options.Server, "The game's server; without one the game is offline")
        ->type_name("URL")
        ->check([require](const std::string& url) {
            return require(Device::IsWebAddress(url), "expected an http or https address");
        });
    app.add_option("--set", arguments.Assignments, "Store a text setting, then start")
        ->type_name("KEY=TEXT")
        ->check([require](const std::string& text) {
            // The key must not be empty, but the text may be: "a=" passes and "=a" fails.
            return require(text.find('=') != std::string::npos && text[0] != '=', "expected KEY=TEXT");
        });
    // For the authors of traffic routes only, so it stays out of the help.
    app.add_flag("--route-markers", arguments.RouteMarkers, "Drop a route marker on Q")->group("");
}

void Play(const Arguments& arguments) {
    Runtime runtime(arguments.Options);
    Aircraft::DropsRouteMarkers = arguments.RouteMarkers;
    for (const std::string_view assignment : arguments.Assignments) {
        // The check on `--set` has made sure of an equals sign. The first one splits, so "a=b=c"
        // stores "b=c" under "a".
        const std::size_t equals = assignment.find('=');
        Settings::SetString(assignment.substr(0, equals), assignment.substr(equals + 1));
    }
    RegisterContent();
    Master::Init();
    Scene::Load("start");
    runtime.Run();
}

} // namespace
} // namespace torvane

int main(int argc, char** argv) try {
    CLI::App app("Torvane: naval and jet flight", "torvane");
    torvane::Arguments arguments;
    Describe(app, arguments);
    // Two copies on one machine find each other when each has a loopback address of its own.
    const char* address = std::getenv("TORVANE_ADDRESS");
    arguments.Options.Address = address ? address : "";
    // Requests for help or the version leave the parser as `CLI::Success`, which `exit` prints and
    // turns into code 0. Real parse errors pass on to the handler at the end of `main`.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        return app.exit(answered);
    }
    Play(arguments);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "torvane: " << error.what() << '\n';
    return 1;
}

#pragma once

#include "engine/scene/Behaviour.h"

#include <deque>
#include <mutex>
#include <string>
#include <string_view>

namespace torvane {

/// The log on the screen: the last lines that the game wrote, warnings and errors in red. It outlives scene loads, and
/// takes the log's one listener while it is enabled; lines may come from any thread.
class ConsoleLog : public Behaviour {
public:
    static constexpr std::size_t MaxLines = 75;

    std::deque<std::string> logs;

    /// A line as the console keeps it; `kind` is empty for a plain one.
    void Add(std::string_view kind, std::string_view message, std::string_view trace = {});

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame(float dt) override;

private:
    std::mutex guard;
    bool changed = false;
};

/// Only says, in the log, that its scene is meant for a web build.
class testWebGL : public Behaviour {
public:
    void OnStart() override;
};

} // namespace torvane

/*
 * Sends a line to a standard error logger, made on the first write, and then to the one listener,
 * if there is one.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdlib>

namespace torvane::Log {

namespace {

std::function<void(Severity, std::string_view)> observer;

spdlog::logger MakeLogger() {
    spdlog::logger logger("torvane", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    const char* wanted = std::getenv("TORVANE_LOG");
    // Read once, as the logger is made, so a later change of the variable has no effect.
    logger.set_level(wanted && std::string_view(wanted) == "info" ? spdlog::level::info : spdlog::level::warn);
    logger.set_pattern("%l: %v");
    return logger;
}

} // namespace

void Write(Severity severity, std::string_view line) {
    static spdlog::logger logger = MakeLogger();
    // Indexed by the value of `Severity`, so both must keep the same order.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger.log(Levels[static_cast<int>(severity)], line);
    if (observer) observer(severity, line);
}

void Observe(std::function<void(Severity, std::string_view)> listener) {
    observer = std::move(listener);
}

} // namespace torvane::Log

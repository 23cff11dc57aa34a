#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace torvane {

/// Diagnostics, as plain lines on the standard error stream. Only warnings and errors show, unless the environment
/// variable TORVANE_LOG is "info".
namespace Log {

enum class Severity { Info, Warning, Error };

void Write(Severity severity, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Also hands every line to `listener`, whatever its severity; an empty listener ends that.
void Observe(std::function<void(Severity, std::string_view)> listener);

} // namespace Log

} // namespace torvane

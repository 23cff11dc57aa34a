/*
 * Queues log lines under a lock and turns them into label text at the end of a frame. The observer
 * set in OnEnable captures this, so OnDisable has to remove it. Add may run on another thread and
 * therefore leaves the label to OnLateFrame.
 */
#include "menus/widgets/ConsoleLog.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"

namespace torvane {

void ConsoleLog::OnCreate() {
    Scene::KeepAcrossScenes(Object());
}

void ConsoleLog::OnEnable() {
    Log::Observe([this](Log::Severity severity, std::string_view line) {
        Add(severity == Log::Severity::Info ? "" : severity == Log::Severity::Warning ? "Warning" : "Error", line);
    });
}

void ConsoleLog::OnDisable() {
    Log::Observe({});
}

void ConsoleLog::Add(std::string_view kind, std::string_view message, std::string_view trace) {
    const std::lock_guard lock(guard);
    // OnLateFrame picks red by the "[!!" at the start, so both places must change together.
    const std::string line = kind.empty() ? std::string(message) : fmt::format("[!!{}] {} {}", kind, message, trace);
    for (std::string_view part : Text::Split(line, '\n')) logs.emplace_back(part);
    while (logs.size() > MaxLines) logs.pop_front();
    changed = true;
}

void ConsoleLog::OnLateFrame(float /*dt*/) {
    auto* label = Object().Get<Label>();
    const std::lock_guard lock(guard);
    // Without a label the flag stays set, and the lines appear once there is one.
    if (!changed || !label) return;
    changed = false;
    std::string text;
    for (const std::string& line : logs) {
        text += fmt::format("{}{}[-]\n", line.starts_with("[!!") ? "[FF0000]" : "[00FF00]", line);
    }
    label->Text = text;
}

void testWebGL::OnStart() {
    Log::Info("Only for WebGL");
}

} // namespace torvane

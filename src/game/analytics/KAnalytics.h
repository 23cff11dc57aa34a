#pragma once

#include "engine/scene/Behaviour.h"

#include <string_view>

namespace torvane {

/// Notes what the player does as named events. They go to the log and never leave the machine.
class KAnalytics : public Behaviour {
public:
    void OnCreate() override;

    /// One event, named by its parts joined with colons: a group such as "PLAY", a value, and up to three details.
    template <class... Details>
    static void DesignEvents(std::string_view group, std::string_view value, const Details&... details) {
        Send({group, value, std::string_view(details)...});
    }

private:
    static void Send(std::initializer_list<std::string_view> parts);
};

} // namespace torvane

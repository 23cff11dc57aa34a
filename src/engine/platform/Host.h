#pragma once

#include <filesystem>
#include <string>

namespace torvane {

/// What the runtime was started with and what has been asked of it since. The game sees it through `Device`.
struct Host {
    std::filesystem::path DataFolder;
    std::string Server;
    std::string Address;
    bool HasWindow = false;
    bool Busy = false;
    bool QuitRequested = false;

    static Host& Current() {
        static Host host;
        return host;
    }
};

} // namespace torvane

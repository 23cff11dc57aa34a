#pragma once

#include <memory>
#include <string>

namespace torvane {

class KW_Waypoint;

/// Names a navigation target: a tag with one of its approaches, or a waypoint of the world.
struct KW_NavigationTarget {
    std::string uid;
    std::string Ident;
    int ILSIndex = 0;
    std::shared_ptr<const KW_Waypoint> Waypoint;

    KW_NavigationTarget(const std::string& ident, int ilsIndex) : uid(ident), Ident(ident), ILSIndex(ilsIndex) {}
    explicit KW_NavigationTarget(std::shared_ptr<const KW_Waypoint> waypoint);
};

} // namespace torvane

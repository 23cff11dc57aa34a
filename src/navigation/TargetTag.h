#pragma once

#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

namespace torvane {

/// Makes its object something to navigate to: an airbase, the carrier, a tanker, a waypoint.
class TargetTag : public Behaviour {
public:
    /// One tag for each name: the one enabled last. A tag leaves when it is destroyed, not when it is disabled.
    static inline std::vector<Handle<TargetTag>> AllTargetTags;

    std::string Name;
    bool IsWaypoint = false; ///< The radar button can select it.
    float Distance = 10000;  ///< Within this many metres it becomes a waypoint.
    bool IsMainTarget = false;
    bool IsAirTarget = false;
    float OnDistance = 1500; ///< Beyond this many metres its mark shows the distance.

    explicit TargetTag(std::string name = {}, bool isWaypoint = false)
        : Name(std::move(name)), IsWaypoint(isWaypoint) {}

    void SetIsWaypoint() { IsWaypoint = true; }

    void OnEnable() override {
        std::erase_if(AllTargetTags, [this](const TargetTag* tag) { return !tag || tag->Name == Name; });
        AllTargetTags.emplace_back(this);
    }
    void OnDestroy() override { std::erase(AllTargetTags, this); }
};

} // namespace torvane

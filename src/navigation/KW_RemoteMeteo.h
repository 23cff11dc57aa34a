#pragma once

#include "engine/scene/Behaviour.h"

namespace torvane {

/// Renews the stored weather reports from the game's server when its scene starts, at most once in an interval.
class KW_RemoteMeteo : public Behaviour {
public:
    float CheckHoursInterval = 24;
    /// The address of the report file; that on the game's server when empty.
    std::string ConfigUrlPrefix;

    void OnStart() override;

private:
    Routine Download();
};

} // namespace torvane

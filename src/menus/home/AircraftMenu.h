#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

/// The stand of one aircraft, which turns all the time and loads that aircraft's menu model under `Container` the
/// first time that the aircraft is chosen, a moment later and behind the spinner. It loads once in its life.
class AircraftMenu : public Behaviour {
public:
    static constexpr float DegreesPerSecond = 30;
    static constexpr float Delay = 0.4f; ///< Seconds of game time before the load.

    std::string AircraftID;
    Handle<SceneObject> Container;
    bool loaded = false;

    void OnFrame(float dt) override;
    /// A load cut short leaves no spinner behind, and is made again on the next frame that finds it chosen.
    void OnDisable() override;

private:
    Routine Load();

    bool loading = false;
};

} // namespace torvane

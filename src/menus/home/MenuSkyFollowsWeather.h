#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

class Sky;

/// Gives the sky behind the menus the hour and the clouds of the weather that the player chose, as soon as they are
/// chosen. A weather drawn at random or read from the reports is the flight's own, and leaves the sky as it is.
class MenuSkyFollowsWeather : public Behaviour {
public:
    Handle<Sky> sky;

    void OnFrame(float dt) override;

private:
    float hour = -1, clouds = -1; ///< The settings last shown, 0..1.
};

} // namespace torvane

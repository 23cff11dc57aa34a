#pragma once

#include "map/PinBase.h"

namespace torvane {

class Label;

/// The own aircraft on the in-flight map: it follows the aircraft, turns with its heading, shows the heading as a
/// compass figure and, until the player pans, keeps the map centred on it.
class PinAircraft : public PinSelectable {
public:
    static constexpr float TextPeriod = 0.5f; ///< Seconds between updates of the figure.

    std::vector<Handle<SceneObject>> aircraft; ///< The icons.
    Handle<Label> compassText;
    Handle<SceneObject> compass;
    float valueUpdate = 0;

    void OnStart() override;
    void OnFrame(float dt) override;
};

} // namespace torvane

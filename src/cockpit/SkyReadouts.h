#pragma once

#include "cockpit/GUI_UpdateEvery.h"

namespace torvane {

/// The hour of the simulated day.
class GUI_CurrentUTCTime_Label : public GUI_UpdateEvery_Label {
public:
    void UpdateEvery() override;
};

/// The present weather, on its object's sprite.
class GUI_CurrentWeather_Sprite : public GUI_UpdateEvery {
public:
    void UpdateEvery() override;
};

} // namespace torvane

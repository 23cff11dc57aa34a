#pragma once

#include "menus/framework/MenuView.h"
#include "world/IUpdateProgress.h"

namespace torvane {

class Widget;

/// Holds the flight behind a progress bar while the terrain around the aircraft is loaded.
class MenuViewLoadingTerrain : public MenuView, public IUpdateProgress {
public:
    static constexpr float BarWidth = 800, BarHeight = 20;

    Handle<Widget> ProgressBar;

    void InitView() override;
    void Back() override {}

    void UpdateProgress(float complete) override;
    /// Goes on with the flight, or to its briefing.
    void Completed() override;
};

} // namespace torvane

#pragma once

#include "sortie/Command.h"

namespace torvane {

/// Opens the route planner on its own, or the map of a flight, in a window to be played with the mouse, or off screen
/// for a picture and the times of panning and zooming frames.
class MapCommand : public Command {
public:
    MapCommand() : Command("map", "Open the route planner: play it, photograph it, or time its frames") {}

    void Describe(OptionList& options) override;
    int Run() override;

private:
    int RunFlight(class ThrowawayGame& game);
    /// Plays the map in its window, or photographs and times it.
    int Show(ThrowawayGame& game);

    RuntimeOptions display{.Output = RuntimeOptions::Display::Offscreen};
    std::string language = "english";
    std::string out;
    std::string route;
    float latitude = 45.4f, longitude = 10.9f, zoom = 0.2f;
    int frames = 0;
    bool window = false;
    bool flight = false;
};

} // namespace torvane

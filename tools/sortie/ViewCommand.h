#pragma once

#include "engine/core/Image.h"
#include "sortie/Command.h"

namespace torvane {

class ThrowawayGame;

/// Photographs a scenario's scenery from given points, or on a tour round each of a group of objects, with no flight
/// in it.
class ViewCommand : public Command {
public:
    ViewCommand() : Command("view", "Draw a scenario's scenery from given points") {}

    void Describe(OptionList& options) override;
    int Run() override;

private:
    /// The pictures of the tour, one while the camera circles each of the places that `tour` names.
    std::vector<Image> Tour(ThrowawayGame& game) const;

    RuntimeOptions display{.Output = RuntimeOptions::Display::Offscreen};
    std::string scenario = "islands", carrier = "Carrier", shots, tour, out;
    int frames = 0;
};

} // namespace torvane

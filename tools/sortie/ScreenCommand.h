#pragma once

#include "sortie/Command.h"

namespace torvane {

/// Saves a picture of one of the views outside the flight, in a throw-away profile or a game's own.
class ScreenCommand : public Command {
public:
    ScreenCommand() : Command("screen", "Save a picture of a menu view") {}

    /// The scene that shows a view: "Intro" and "Consent" have scenes of their own, the rest are the menu's.
    static std::string SceneOf(std::string_view view);

    void Describe(OptionList& options) override;
    int Run() override;

private:
    /// Runs the view for `seconds`.
    void Show(Runtime& game) const;

    RuntimeOptions display{.Output = RuntimeOptions::Display::Offscreen};
    std::string name, out, language = "english", detail, panel, profile, press, server;
    float seconds = 2;
};

} // namespace torvane

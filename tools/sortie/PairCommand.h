#pragma once

#include "sortie/Command.h"

namespace torvane {

/// Plays one of the two devices of a remote flight, in real time or a given multiple of it and with no display, so that
/// two copies of it on one machine pair over the local network. The host waits on its server screen; the controller
/// searches, launches an entry and flies it with the keys and the gamepad. From a catapult it climbs, pauses, ends the
/// flight, watches the replay and comes home; from the air it lands by the instruments alone and brakes to a stop. Each
/// prints what it sees, one event a line: the seconds of the game's clock since it started, the event, its details.
class PairCommand : public Command {
public:
    PairCommand() : Command("pair", "Play the host or the controller of a remote flight") {}

    void Describe(OptionList& options) override;
    int Run() override;

    struct Plan {
        std::string Role;    ///< "host" or "controller".
        std::string Address; ///< Of this copy, such as 127.0.0.2.
        std::string Entry = "0126";
        std::string Aircraft = "F18";
        float Fuel = 0.5f;        ///< The controller's fuel setting, 0..1.
        float WeatherTime = 0.5f; ///< The controller's stored weather.
        float WeatherWind = 0;
        float Loss = 0;      ///< The share of datagrams lost on the way in.
        float Seconds = 120; ///< Of the game's clock; then it gives up.
        float Pace = 1;      ///< Seconds of the game's clock a second of real time.
        /// What the controller does once it is home: "stay" connected, or "leave" remote mode.
        std::string Then = "leave";
    };

private:
    Plan plan;
};

} // namespace torvane

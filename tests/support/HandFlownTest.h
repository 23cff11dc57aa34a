#pragma once

#include "aircraft/Aircraft.h"
#include "levels/Level.h"
#include "sortie/Sortie.h"
#include "sortie/pilot/TestPilot.h"
#include "support/GameTest.h"

#include <functional>

namespace torvane {

/// An entry whose briefing the test pilot has passed, flown from then on by the test through the pilot's hands.
class HandFlownTest : public GameTest {
protected:
    static constexpr float FrameSeconds = 1.0f / 50;

    explicit HandFlownTest(std::string entry, std::string aircraft = "F18")
        : sortie(game, {.Entry = std::move(entry), .Aircraft = std::move(aircraft)}) {
        sortie.Pilot().Lingers = true;
        sortie.FlyUntil([] { return Level::ActiveLevel->LevelTime > 0; });
    }

    static Aircraft& Plane() { return *Level::ActiveLevel->ActiveAircraft; }

    /// Flies frames with `manoeuvre` until `done` holds, for at most `seconds`; false if it never did.
    bool FlyUntil(const std::function<void()>& manoeuvre, const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < seconds / FrameSeconds; ++frame) {
            air.BeginFrame(FrameSeconds);
            manoeuvre();
            game.Tick(FrameSeconds);
            if (done()) return true;
        }
        return false;
    }

    Sortie sortie;
    Airmanship air;
};

} // namespace torvane

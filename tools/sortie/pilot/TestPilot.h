#pragma once

#include "sortie/pilot/Airmanship.h"
#include "sortie/pilot/Screens.h"
#include "sortie/pilot/Track.h"

namespace torvane {

class LevelStep;
class LevelStep_Refuel;

/// Flies a level from its briefing to its end: it reads the current step, and picks the manoeuvre that meets it. It
/// may read any state, but acts only through a player's input.
class TestPilot {
public:
    /// Stays in a free flight instead of leaving it.
    bool Lingers = false;

    /// Once before each frame.
    void Act(float seconds);

private:
    void FlyStep(const LevelStep& step);
    /// False when the level is no lesson that keeps some of the controls to itself.
    bool AttendLesson(const LevelStep& step);
    void PractiseSpeed();
    void PractiseStick();
    void ObeyInstruction(const LevelStep& step);

    void Depart();
    void Cross(const LevelStep& step);
    void Follow(const SceneObject& leader);
    void FlyGorge(Track::Way way, float speed);
    void Refuel(const LevelStep_Refuel& step);
    void Roam(const LevelStep& step);
    void Land(const LevelStep& step);
    void LandBeside(const SceneObject& target);
    void TaxiToHangar(SceneObject& airbase);
    /// The approach that is handiest from here, of an airbase or of the whole scene. The choice then holds.
    const SceneObject& ChooseRunway(SceneObject* airbase);

    Airmanship air;
    Screens screens;
    Handle<const SceneObject> runway;
    std::optional<Track> gorge;
    bool hasLeftRunway = false;
};

} // namespace torvane

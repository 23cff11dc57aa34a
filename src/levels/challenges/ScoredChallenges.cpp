/*
 * Defines the scored challenges by their steps and by how they measure the flight. `ListSteps`
 * runs once at creation and prepares the targets that `Measure` then uses in the frames of play.
 * Landings keep values from touch-down, the speed challenge keeps the latest value, and the close
 * pass keeps the smallest. Touch-and-goes are counted in `NextStep` instead.
 */
#include "levels/challenges/ScoredChallenges.h"

#include "aircraft/Aircraft.h"
#include "engine/scene/Scene.h"
#include "game/maths/Units.h"
#include "levels/steps/FlightSteps.h"
#include "levels/steps/LandingSteps.h"
#include "levels/steps/Legs.h"

namespace torvane {

void Level_SoftLanding::ListSteps() {
    Legs::FlyToAndLand(*this, Airport);
}

void Level_SoftLanding::Measure() {
    // Once set, this stays set, so a bounce cannot change the result: the last sink rate seen in
    // flight remains the score.
    touchedDown = touchedDown || !IsFlying();
    if (touchedDown) return;
    Score = std::abs(ActiveAircraft->Velocity.y);
    ShowScoreWithUnit();
}

void Level_ShortLanding::ListSteps() {
    Legs::FlyToAndLand(*this, Airport);
    runwayStart1 = RunwayEnd(1);
    runwayStart2 = RunwayEnd(2);
}

void Level_ShortLanding::Measure() {
    // Only after this much of a roll is it clear which end lies behind.
    constexpr float TellingRoll = 20;

    if (IsFlying()) {
        Score = 0;
        ShowScore();
    } else if (IsRollingAtAirport()) {
        const float fromFirst = DistanceTo(*runwayStart1);
        // 0 means that no touch-down has been noted yet.
        if (touchDistance1 == 0) touchDistance1 = fromFirst;
        const float rolled = fromFirst - touchDistance1;
        if (std::abs(rolled) >= TellingRoll)
            Score = std::max(Score, rolled > 0 ? fromFirst : DistanceTo(*runwayStart2));
        ShowScoreWithUnit();
    }
}

void Level_HitPoint::ListSteps() {
    Legs::FlyToAndLand(*this, Airport);
    const Handle<SceneObject> first = RunwayEnd(1), second = RunwayEnd(2);
    // 0 puts the mark on the first end, 1 on the second, and the default 0.5 halfway.
    const Vec3 mark = Lerp(first->Position(), second->Position(), relativePosition);
    targetCylinder = &Scene::Instantiate("Scene/TargetCylinder", mark, {});
}

void Level_HitPoint::Measure() {
    constexpr float ShownWithin = 400;

    const float toMark = DistanceTo(*targetCylinder);
    if (IsRollingAtAirport()) {
        // Taken in the first frame on the ground and then held, so rolling towards the mark does
        // not improve the result.
        if (distance == 0) distance = toMark;
        Score = distance;
        ShowScoreWithUnit();
    } else if (IsFlying()) {
        // In flight this is a guide for the panel, and it reads 0 from 400 m outwards.
        Score = toMark < ShownWithin ? toMark : 0;
        ShowScore();
    }
}

void Level_MaxSpeed::ListSteps() {
    // Without an airport there is no take-off leg, and the level begins with the free flight.
    if (!Airport.empty()) Legs::TakeOff(*this, Airport);
    Legs::FlyFreely(*this).Orders("msg_maxspeed");
}

void Level_MaxSpeed::Measure() {
    // Overwritten in each measured frame, not kept as a peak, so slowing down before the time runs
    // out lowers the result.
    Score = ActiveAircraft->Velocita / Units::Knot;
    ShowScoreWithUnit();
}

void Level_FlyNear::ListSteps() {
    Legs::FlyFreely(*this).Target("WPT", targetWPT1).Orders("msg_flynear");
}

void Level_FlyNear::Measure() {
    const float distance = DistanceTo(*targetWPT1);
    // A score of 0 means no pass yet, so the first distance is accepted. After that 250 gives way
    // to 180, but 200 is then ignored.
    if (!IsFlying() || (Score != 0 && distance >= Score)) return;
    Score = distance;
    ShowScore();
}

void Level_TouchAndGo::ListSteps() {
    Legs::TakeOff(*this, Airport);
    AddStep<LevelStep_TouchAndGo>().Target(Airport).Within(100).Orders("msg_touchandgo");
}

void Level_TouchAndGo::StartMission() {
    Level::StartMission();
    // Shows the count of 0 before the first touch-and-go.
    ShowCount();
}

void Level_TouchAndGo::NextStep() {
    // Other steps, such as the take-off, advance normally. A finished touch-and-go is counted and
    // started over instead, so the level stays on it until the time runs out.
    if (!dynamic_cast<LevelStep_TouchAndGo*>(CurrentStep)) return Level::NextStep();
    Score += 1;
    ShowCount();
    // Cleared so that the same step can be accomplished again.
    CurrentStep->Accomplished = false;
    CurrentStep->Init();
    CurrentStep->DisplayStartMessage();
}

} // namespace torvane

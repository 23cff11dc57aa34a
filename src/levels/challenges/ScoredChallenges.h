#pragma once

#include "levels/challenges/Level_Challenge.h"

namespace torvane {

/// The sink rate at touch-down, m/s.
class Level_SoftLanding : public ScoredChallenge {
    void ListSteps() override;
    void Measure() override;

    bool touchedDown = false;
};

/// The metres of runway used, from the end that the aircraft came in over.
class Level_ShortLanding : public ScoredChallenge {
    void ListSteps() override;
    void Measure() override;

    Handle<SceneObject> runwayStart1, runwayStart2;
    float touchDistance1 = 0; ///< From the first end, at touch-down.
};

/// How far from a mark on the runway the aircraft touches down.
class Level_HitPoint : public ScoredChallenge {
public:
    float relativePosition = 0.5f; ///< Of the mark, from the runway's first end to its second.

private:
    void ListSteps() override;
    void Measure() override;

    Handle<SceneObject> targetCylinder;
    float distance = 0;
};

/// The speed, in knots, at the moment that the time runs out.
class Level_MaxSpeed : public ScoredChallenge {
    void ListSteps() override;
    void Measure() override;
    void LevelTimeOut() override { Win(); }
};

/// The closest pass by a target before the time runs out.
class Level_FlyNear : public ScoredChallenge {
public:
    Handle<SceneObject> targetWPT1;

private:
    void ListSteps() override;
    void Measure() override;
    void LevelTimeOut() override { Win(); }
};

/// The number of touch-and-goes before the time runs out.
class Level_TouchAndGo : public ScoredChallenge {
public:
    void StartMission() override;
    void NextStep() override;

private:
    void ListSteps() override;
    void LevelTimeOut() override { Win(); }
    void ShowCount() const { ShowScoreWithUnit("#,##0"); }
};

} // namespace torvane

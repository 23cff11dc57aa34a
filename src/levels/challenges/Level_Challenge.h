#pragma once

#include "levels/Level_Replay.h"

namespace torvane {

/// A short level with one measured result, flown in the aircraft and the weather of its catalogue entry. The result is
/// the level's time, unless the kind measures a `Score` of its own.
class Level_Challenge : public Level_Replay {
public:
    /// Where it starts or ends: an airbase's id, or "CAR".
    std::string Airport = "ARP1";

    std::string AircraftModel() const override;
    void OnCreate() override;

protected:
    virtual void ListSteps() = 0;
    virtual float Result() const { return LevelTime; }

private:
    void LoadWeatherSet() override;
    void RecordWin() override;
};

/// A challenge that measures its `Score` in every frame of play, and shows it on the panel.
class ScoredChallenge : public Level_Challenge {
public:
    void OnFrame(float dt) override;

protected:
    virtual void Measure() {}
    float Result() const override { return Score; }

    void ShowScore() const;
    void ShowScoreWithUnit(std::string_view format = "#,##0.00") const;
    bool IsFlying() const;
    bool IsRollingAtAirport() const;
    float DistanceTo(const SceneObject& object) const;
    /// "runwaystart1" or "runwaystart2" of the airport.
    SceneObject* RunwayEnd(int number) const;
};

} // namespace torvane

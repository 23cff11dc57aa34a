#pragma once

#include "levels/steps/LevelStep.h"

namespace torvane {

/// A step flown under radar cover: staying above `AltLimit` for longer than the grace time fails the flight.
class RadarLimitedStep : public LevelStep {
public:
    void Init() override;

protected:
    explicit RadarLimitedStep(float graceSeconds = 6) : grace(graceSeconds), timeLeft(graceSeconds) {}
    void WatchRadar(float height, float dt);

private:
    float grace;
    float timeLeft;
};

/// Come within `Distance` of the target.
class LevelStep_FlyTo : public RadarLimitedStep {
public:
    void Update(float dt) override;
};

/// The same, with the limit counted from sea level.
class LevelStep_FlyToAbs : public RadarLimitedStep {
public:
    void Update(float dt) override;
};

/// Come within `Distance` of a place in the real world.
class LevelStep_FlyToCoordinate : public RadarLimitedStep {
public:
    float Latitude = 0, Longitude = 0;

    void Update(float dt) override;

protected:
    virtual void Arrive();
};

/// The same for a point of the flight plan, whose index is stored so that the flight can be continued from it.
class LevelStep_FlyToFlightPlanePoint : public LevelStep_FlyToCoordinate {
public:
    std::string PlayerPrefsSavePointName;
    int FlyPlaneIndex = 0;

private:
    void Arrive() override;
};

/// Be below `AltLimit` when the time is up.
class LevelStep_FlyUnder : public LevelStep {
public:
    explicit LevelStep_FlyUnder(float seconds = 10) : timeLeft(seconds) {}
    void Update(float dt) override;

private:
    float timeLeft;
};

/// Climb above `AltLimit`, which here is in feet.
class LevelStep_FlyUpTo : public LevelStep {
public:
    void Update(float dt) override;
};

/// Stay within `Distance` of the leader, until its route says that it is done.
class LevelStep_Follow : public RadarLimitedStep {
public:
    LevelStep_Follow() : RadarLimitedStep(5) {}
    void Update(float dt) override;
    void Complete() { Accomplish(); }
};

/// Fly through the target, whose trigger calls `Pass`. The limit is counted from sea level.
class LevelStep_Gate : public RadarLimitedStep {
public:
    void Update(float dt) override;
    void Pass() { Accomplish(); }
};

/// Film the target from within `Distance`, in as many passes as it takes.
class LevelStep_Recoinssance : public RadarLimitedStep {
public:
    static constexpr float FilmSeconds = 10;
    float RecoinssanceTimeLeft = FilmSeconds;

    LevelStep_Recoinssance() : RadarLimitedStep(10) {}
    void Init() override;
    void Update(float dt) override;
};

/// Meet the tanker, which appears within `Distance` of the rendezvous, and take fuel from it.
class LevelStep_Refuel : public LevelStep {
public:
    void Update(float dt) override;
    /// The probe is in the basket.
    void StartRefueling();
    /// Null until the tanker has appeared.
    SceneObject* Tanker() const { return tanker; }

private:
    void MeetTanker();

    Handle<SceneObject> tanker;
    bool refueling = false;
    float refuelingLeft = 12;
};

/// Wait for as long as the message lasts.
class LevelStep_Wait : public LevelStep {
public:
    void Init() override;
    void Update(float dt) override;

private:
    float timeLeft = 0;
};

/// No goal: leaving the flight during this step counts as a win.
class LevelStep_FreeFlight : public LevelStep {};

} // namespace torvane

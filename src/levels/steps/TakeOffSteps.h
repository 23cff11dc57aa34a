#pragma once

#include "levels/steps/LevelStep.h"

namespace torvane {

/// Get airborne and more than `Distance` away. In the cockpit view it starts with the canopy closing.
class DepartureStep : public LevelStep {
public:
    void Preview() override { Init(); }
    void Init() override;
    void Update(float dt) override;

protected:
    /// Puts the aircraft where it starts from.
    virtual void LineUp() = 0;
    /// What the aircraft has to get away from: the carrier, unless overridden.
    virtual Vec3 Origin() const;
    /// In the first step of play.
    virtual void Prepare();
    bool HasDeparted() const;

private:
    bool initcheck = false;
    bool toClose = false;
};

/// From a runway or a road: at `StartPosition`, or without one at the threshold of the target airport.
class LevelStep_TakeOff : public DepartureStep {
public:
    Vec3 StartPosition;
    float StartAngle = 0;

private:
    void LineUp() override;
    void LineUpAtThreshold();
    Vec3 Origin() const override { return StartPosition; }
};

/// From the first catapult.
class LevelStep_TakeOffCarrier : public DepartureStep {
protected:
    void LineUp() override;
    void Prepare() override;
};

/// With a run along the deck.
class LevelStep_TakeOffCarrierTaxi : public LevelStep_TakeOffCarrier {
    void LineUp() override;
};

/// A lesson's first step: puts the aircraft on the catapult, and ends with its message.
class LevelStep_TakeOffCarrierSetup : public LevelStep_TakeOffCarrier {
public:
    void Update(float dt) override;
};

/// A lesson's catapult shot: once it has fired, the instruction changes to pulling up.
class LevelStep_Launch : public DepartureStep {
public:
    // The setup step before it has already lined the aircraft up on the catapult.
    void Init() override { LevelStep::Init(); } // NOLINT(bugprone-parent-virtual-call)
    void Update(float dt) override;

private:
    void LineUp() override {}
    void AskToClimb();

    bool step1passed = false;
};

} // namespace torvane

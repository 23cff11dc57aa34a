#pragma once

#include "levels/steps/LevelStep.h"

namespace torvane {

enum class eGearState;

/// A lesson's step: the player first sees the instruction, and only then is it checked.
class InstructionStep : public LevelStep {
public:
    void Update(float dt) override;

protected:
    virtual bool IsDone() const = 0;
};

/// Read the message: it ends when the message leaves the screen.
class LevelStep_Message : public InstructionStep {
protected:
    bool IsDone() const override;
};

class LevelStep_ThrottleMax : public LevelStep_Message {
    bool IsDone() const override;
};

/// Read the message, and keep it in sight until the target is within `Distance`: an instruction for the last of an
/// approach, which a slow pilot would otherwise have left behind, and a quick one would never see.
class LevelStep_UntilNear : public InstructionStep {
public:
    /// Seconds for which the message shows, however near the target already is.
    static constexpr float ReadSeconds = 6;

    void Update(float dt) override;

protected:
    bool IsDone() const override;

private:
    float shownFor = 0;
};

class LevelStep_ThrottleLow : public InstructionStep {
    bool IsDone() const override;
};

class LevelStep_FlapsDown : public InstructionStep {
    bool IsDone() const override;
};

class LevelStep_SwitchView : public InstructionStep {
public:
    explicit LevelStep_SwitchView(int view) : viewTarget(view) {}
    void Init() override;

private:
    bool IsDone() const override;
    int viewTarget;
};

/// Move the gear; it counts even before the instruction shows.
class GearStep : public LevelStep {
public:
    void Update(float dt) override;

protected:
    GearStep(eGearState travelling, eGearState locked) : travelling(travelling), locked(locked) {}

private:
    eGearState travelling, locked;
};

class LevelStep_GearDown : public GearStep {
public:
    LevelStep_GearDown();
};

class LevelStep_GearUp : public GearStep {
public:
    LevelStep_GearUp();
};

} // namespace torvane

#pragma once

#include "levels/lessons/Level_Tutorial.h"

namespace torvane {

/// The lessons that fly to their target at about 2,500 ft.
constexpr Level_Tutorial::HeightBand CruiseBand{1000, 5000};

/// A first flight, from the catapult to a runway, with the simple controls.
class Level_Tutorial0 : public Level_Tutorial {
public:
    /// The step that teaches the catapult, which comes after the one that sets full power for it.
    static constexpr int LaunchStep = 2;

    Level_Tutorial0() : Level_Tutorial(0) {}
    void SetStep(int index) override;

private:
    void ListSteps() override;
    void InitMission() override;
    std::optional<bool> FullControls() const override { return false; }
    std::optional<HeightBand> Band() const override { return CruiseBand; }
};

/// The displays and the camera views, hands off.
class Level_Tutorial1 : public Level_Tutorial {
public:
    Level_Tutorial1() : Level_Tutorial(1) {}
    void SetStep(int index) override;

private:
    void ListSteps() override;
    std::optional<bool> FullControls() const override { return {}; }
    void InitMission() override;
};

/// Throttle, air brake and gear, while the aircraft holds its course.
class Level_Tutorial2 : public Level_Tutorial {
public:
    /// The steps that need more than reading.
    enum Step {
        ShowThrottle = 3,
        SpeedUp,
        SlowDown,
        LeaveThrottle,
        ShowBrake,
        Brake,
        LeaveBrake,
        ShowGear,
        LowerGear,
        LeaveGear,
        RaiseGear,
        ShowFlaps,
    };

    Level_Tutorial2() : Level_Tutorial(2) {}
    void SetStep(int index) override;
    void OnStep(float dt) override;

private:
    void ListSteps() override;
    void InitMission() override;
    bool HasObeyed() const;
};

/// Pitch and turns, one at a time, and then three frames to fly through.
class Level_Tutorial3 : public Level_Tutorial {
public:
    enum Step {
        Dive = 2,
        LevelAfterDive,
        Climb,
        LevelAfterClimb,
        TurnRight = 7,
        LevelAfterRight,
        TurnLeft,
        LevelAfterLeft,
        FirstFrame = 12,
        SecondFrame,
        LastFrame,
    };

    Level_Tutorial3() : Level_Tutorial(3) {}
    void SetStep(int index) override;
    void NextStep() override;
    void OnStep(float dt) override;

private:
    void ListSteps() override;
    void InitMission() override;
    void HoldAttitude(float dt);
    bool HasObeyed() const;
    void PlaceFrame(float toTheRight);

    Handle<SceneObject> rect;
};

/// An approach with the full controls. Landing wins it at once, whatever instructions are left.
class ApproachLesson : public Level_Tutorial {
public:
    /// Metres from the runway or the deck at which the short final starts, some two miles out.
    static constexpr float FinalReach = 4000;

    void OnStep(float dt) override;

protected:
    using Level_Tutorial::Level_Tutorial;
    std::optional<HeightBand> Band() const override { return CruiseBand; }
    /// Up to the short final; the texts 10 to 90.
    void ListApproach(std::string_view radioCall);
    virtual bool HasLanded() const = 0;
};

class Level_Tutorial4 : public ApproachLesson {
public:
    Level_Tutorial4() : ApproachLesson(4) {}

private:
    void ListSteps() override;
    bool HasLanded() const override;
};

class Level_Tutorial5 : public ApproachLesson {
public:
    Level_Tutorial5() : ApproachLesson(5) {}
    /// After the last lesson the career is next.
    void LoadNextLevel() override;

private:
    void ListSteps() override;
    bool HasLanded() const override;
};

} // namespace torvane

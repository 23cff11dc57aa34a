#pragma once

#include "levels/Level_Replay.h"
#include "levels/steps/InstructionSteps.h"

namespace torvane {

class SingleControlManager;

/// A guided lesson in the F18. Its instructions highlight one control after another; those not yet explained are
/// hidden or locked, and a hidden one comes back with the first highlight that points at it.
class Level_Tutorial : public Level_Replay {
public:
    /// Feet between which a lesson flies.
    struct HeightBand {
        float Low = 0, High = INFINITY;
    };

    /// Asks the flight's screens for their button that changes the view, which a lesson shows, highlights and locks
    /// as it does the panel's controls.
    static inline Event<Handle<SingleControlManager>&> ViewButtonWanted;

    std::string AircraftModel() const override { return "F18"; }
    void OnCreate() override;
    void OnStep(float dt) override;

protected:
    using Names = std::initializer_list<std::string_view>;
    static constexpr float UntilDone = TextMessageEntity::UntilStopped;
    static constexpr float UntilRead = TextMessageEntity::ReadingTime;

    /// A lesson's number is part of the keys of its texts.
    explicit Level_Tutorial(int number) : number(number) { IsTutorial = true; }

    virtual void ListSteps() = 0;
    /// Whether the lesson uses the full panel; empty for whichever the snapshot names.
    virtual std::optional<bool> FullControls() const { return true; }
    /// A lesson that flies to its target at a height tells a player who strays from it how to come back.
    virtual std::optional<HeightBand> Band() const { return {}; }
    void LoadWeatherSet() override;
    void InstantiateControls() override;
    void InitMission() override;
    void RecordWin() override;

    /// Adds a step that shows the lesson's text of that number, and highlights a control if one is named.
    template <class Kind = LevelStep_Message, class... Args>
    LevelStep& Teach(int text, float seconds, std::string_view control = {}, std::string_view verb = {}, Args... args) {
        return AddStep<Kind>(args...).Says(TextMessageEntity::CreateLocalized(KeyOf(text), 1, seconds, control, verb));
    }
    /// Drops the pause before a step's message.
    static LevelStep& AtOnce(LevelStep& step);
    /// Teaches the radar's pointer, and follows it until the target is near.
    void FollowPointer(int radarText, std::string_view radioCall);
    void AimEveryStepAt(std::string_view target);

    void Hide(Names controls);
    void Lock(Names controls, bool locked = true);
    void Unlock(Names controls) { Lock(controls, false); }
    /// Locks a slider, and moves it to where the input hub has its value.
    void Retire(std::string_view control);

private:
    std::string KeyOf(int text) const;
    SingleControlManager& Control(std::string_view name) const;
    /// Says how to level off while the aircraft is out of the band and the message box is free.
    void WatchHeight();

    int number;
    float nextHeightCall = 0; ///< Level time.
};

} // namespace torvane

#pragma once

#include "cockpit/GUI_UpdateEvery.h"

namespace torvane {

class Aircraft;

/// A label that is rewritten only when its text changes, so that an unchanged reading costs no layout.
void SetText(Label& label, std::string text);

/// The altitude in feet: whole, its thousands, or what lies below them. Two side by side make a large thousands figure
/// and a small hundreds one.
class GUI_CurrentAltidute_Label : public GUI_UpdateEvery_Label {
public:
    enum class AltitudeMode { Total, Kilo, Kilo_Part };
    AltitudeMode Mode = AltitudeMode::Total;

    void UpdateEvery() override;
};

/// Knots.
class GUI_CurrentSpeed_Label : public GUI_UpdateEvery_Label {
public:
    void UpdateEvery() override;
};

/// The altitude that the mission asks for, in feet.
class GUI_Target_Altidute_Label : public GUI_UpdateEvery_Label {
public:
    void UpdateEvery() override;
};

/// The speed that the mission asks for, in knots.
class GUI_Target_Speed_Label : public GUI_UpdateEvery_Label {
public:
    void UpdateEvery() override;
};

/// Nautical miles to the navigation target, with its unit kept just after the figure, however long it grows. Between
/// two refreshes it follows at once a target that changes or leaps, so that it never shows one target's distance under
/// another's name.
class GUI_Target_Distance_Label : public GUI_UpdateEvery_Label {
public:
    /// A change of distance, in metres, that no flight covers between two refreshes: the target has moved or changed.
    static constexpr float Leap = 400;

    Handle<Label> Unit; ///< Optional; a sibling, placed from the figure's left end.
    float UnitGap = 4;  ///< Interface units.

    void UpdateEvery() override;
    void OnFrame(float dt) override;

private:
    void PlaceUnit();

    std::string shownIdent;
    float shownDistance = 0;
};

/// The mission's clock: the time left when it has a limit, else the time flown. A free flight shows none.
class GUI_CurrentTime_Label : public GUI_UpdateEvery_Label {
public:
    void OnEnable() override;
    void UpdateEvery() override;
};

/// The navigation target's name.
class GUI_Target_Name_Label : public Behaviour {
public:
    void OnCreate() override;
    void OnFrame(float dt) override;

private:
    Handle<Label> label;
};

/// Readouts that a routine refreshes: the speed, red near the stall; the altitude; the distance to the target.
class GUISpeed : public Behaviour {
public:
    static constexpr float Period = 0.5f;
    static constexpr float StallMargin = 1.1f;
    Color Green{0.35f, 1, 0.55f}, Red{1, 0.3f, 0.25f};

    /// Flying at less than `StallMargin` times the stall speed.
    static bool IsNearStall(const Aircraft& aircraft);

    void OnEnable() override;

private:
    Routine Refresh();
};

class GUIAlt : public Behaviour {
public:
    static constexpr float Period = 0.5f;
    void OnEnable() override;

private:
    Routine Refresh();
};

/// Nautical miles to the navigation target, each second, and at once when the target changes or leaps.
class GUIDistance : public Behaviour {
public:
    static constexpr float Period = 1;
    void OnEnable() override;
    void OnFrame(float dt) override;

private:
    Routine Refresh();
    void Show();

    std::string shownIdent;
    float shownDistance = 0;
};

/// The score, with the last change flashed beside it.
class GUI_Score_Label : public Behaviour {
public:
    Handle<Label> ScoreLabel, DeltaLabel;

    void UpdateScore();
    void UpdateScore(std::string_view scoreFormat, std::string_view scoreUnit);
    void AddedScore(int score);

    void OnCreate() override;
    void OnFrame(float dt) override;

private:
    float timeLeft = 0;
    bool added = false;
};

} // namespace torvane

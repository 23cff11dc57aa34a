/*
 * Writes flight, navigation, clock and score figures into labels. One group refreshes on the
 * UpdateEvery timer and reads the active StateManager without a test; the other starts a routine
 * on enabling and tests for its source at each pass. Both distance readouts also watch every
 * frame, and refresh early when the target changes or the distance jumps by more than Leap. The
 * score label keeps no timer of its own for the total, but answers messages and reads the active
 * level's score.
 */
#include "cockpit/Readouts.h"

#include "aircraft/Aircraft.h"
#include "aircraft/StateManager.h"
#include "cockpit/Units.h"
#include "game/Master.h"
#include "levels/Level.h"
#include "levels/PlayBox.h"
#include "navigation/KW_NavigationManager.h"

#include <cmath>
#include <fmt/format.h>

namespace torvane {

namespace {

const StateManager& State() {
    return *StateManager::ActiveStateManager;
}

std::string Whole(float value) {
    return std::to_string(Units::Whole(value));
}

// The device's culture sets the decimal sign, so 18,520 m reads 10.0 or 10,0.
std::string MilesText(float metres) {
    return Culture::OfDevice().Format(Units::NauticalMiles(metres), "0.0");
}

/// The navigation manager's target, or none.
const KW_NavigationState* Navigation() {
    const KW_NavigationManager* manager = KW_NavigationManager::instance;
    // This points into the manager, so callers fetch it anew each time and do not keep it.
    return manager ? &manager->NavigationState : nullptr;
}

} // namespace

void SetText(Label& label, std::string text) {
    if (label.Text != text) label.Text = std::move(text);
}

void GUI_CurrentAltidute_Label::UpdateEvery() {
    // Made whole before it is split, so that the two partial modes agree: 12,045 ft gives 12 and
    // 045, and the padding keeps the zero.
    const int64_t feet = Units::Whole(Units::Feet(State().Altitude));
    switch (Mode) {
    case AltitudeMode::Total: return SetText(*label, std::to_string(feet));
    case AltitudeMode::Kilo: return SetText(*label, std::to_string(feet / 1000));
    case AltitudeMode::Kilo_Part: return SetText(*label, fmt::format("{:03}", feet % 1000));
    }
}

void GUI_CurrentSpeed_Label::UpdateEvery() {
    SetText(*label, Whole(Units::Knots(State().Speed)));
}

void GUI_Target_Altidute_Label::UpdateEvery() {
    SetText(*label, std::to_string(Units::Mark(Units::Feet(State().TargetAlt))));
}

void GUI_Target_Speed_Label::UpdateEvery() {
    SetText(*label, std::to_string(Units::Mark(Units::Knots(State().TargetSpeed))));
}

// Records what it has shown for OnFrame to compare with. Without a navigation manager the old text
// stays, but the unit is still placed.
void GUI_Target_Distance_Label::UpdateEvery() {
    if (const KW_NavigationState* navigation = Navigation()) {
        SetText(*label, MilesText(navigation->Distance));
        shownIdent = navigation->Ident;
        shownDistance = navigation->Distance;
    }
    // Comes after the text is set, because the unit's place depends on the printed width.
    PlaceUnit();
}

void GUI_Target_Distance_Label::OnFrame(float /*dt*/) {
    const KW_NavigationState* navigation = Navigation();
    if (navigation && (navigation->Ident != shownIdent || std::abs(navigation->Distance - shownDistance) > Leap))
        UpdateNow();
}

void GUI_Target_Distance_Label::PlaceUnit() {
    if (!Unit) return;
    const Vec3 figure = Object().LocalPosition();
    // The pivot tells which part of the text sits at x: at x 100 and width 40, a pivot of 0.5 puts
    // the left edge at 80 and the unit at 120 plus the gap.
    const float left = figure.x - label->Pivot.x * label->PrintedSize().x;
    Unit->Object().SetLocalPosition(
        {left + label->PrintedSize().x + UnitGap, Unit->Object().LocalPosition().y, figure.z});
}

// In free flight the base OnEnable is skipped, and the text is cleared so that no earlier time
// stays in view.
void GUI_CurrentTime_Label::OnEnable() {
    if (Master::SelectedPlayBox && Master::SelectedPlayBox->playBoxType == PlayBox::PlayBoxType::FreeFlight) {
        label->Text.clear();
        return;
    }
    GUI_UpdateEvery_Label::OnEnable();
}

void GUI_CurrentTime_Label::UpdateEvery() {
    // The snapshot's clock, which a remote controller has too; the limit only where a level runs.
    const float elapsed = State().LevelTime;
    const float limit = Level::ActiveLevel ? Level::ActiveLevel->LevelAvailableTime : 0;
    // A limit makes this a countdown that stops at zero: 125 s into 300 shows 02:55. Without one
    // it counts up and shows 02:05.
    const float shown = limit > 0 ? std::max(0.0f, limit - elapsed) : elapsed;
    const auto minutes = static_cast<int>(std::floor(shown / 60));
    const auto seconds = static_cast<int>(std::floor(shown - 60.0f * minutes));
    SetText(*label, fmt::format("{:02}:{:02}", minutes, seconds));
}

void GUI_Target_Name_Label::OnCreate() {
    label = Object().Get<Label>();
}

void GUI_Target_Name_Label::OnFrame(float /*dt*/) {
    if (const KW_NavigationState* navigation = Navigation()) SetText(*label, navigation->Ident);
}

// Slow flight counts only in the INVOLO state. GUIStall uses the same test for its legend, so a
// change here moves both warnings.
bool GUISpeed::IsNearStall(const Aircraft& aircraft) {
    return aircraft.Stato == eAereoState::INVOLO && aircraft.Velocita < StallMargin * aircraft.StallSpeed;
}

void GUISpeed::OnEnable() {
    // The routine dereferences the label without a test, so it must not be started without one.
    if (!Object().Get<Label>()) return;
    StartRoutine(Refresh(), "Refresh");
    Object().Get<Label>()->Tint = Green;
}

Routine GUISpeed::Refresh() {
    Label& label = *Object().Get<Label>();
    for (;;) {
        // The colour comes from the level's aircraft and the figure from the StateManager, tested
        // apart, so that either can refresh without the other.
        if (const Level* level = Level::ActiveLevel; level && level->ActiveAircraft) {
            label.Tint = IsNearStall(*level->ActiveAircraft) ? Red : Green;
        }
        if (StateManager::ActiveStateManager)
            SetText(label, Master::AppCulture.Format(Units::Knots(State().Speed), "0"));
        co_await WaitSeconds(Period);
    }
}

void GUIAlt::OnEnable() {
    if (Object().Get<Label>()) StartRoutine(Refresh(), "Refresh");
}

Routine GUIAlt::Refresh() {
    Label& label = *Object().Get<Label>();
    for (;;) {
        if (StateManager::ActiveStateManager)
            SetText(label, Culture::OfDevice().Format(Units::Feet(State().Altitude), "#,##0"));
        co_await WaitSeconds(Period);
    }
}

void GUIDistance::OnEnable() {
    if (Object().Get<Label>()) StartRoutine(Refresh(), "Refresh");
}

Routine GUIDistance::Refresh() {
    for (;;) {
        Show();
        co_await WaitSeconds(Period);
    }
}

// An empty ident means no target: the text is blanked, and an empty ident and a distance of 0 are
// recorded as shown.
void GUIDistance::Show() {
    const KW_NavigationManager* manager = KW_NavigationManager::instance;
    const bool targeted = manager && !manager->CurrentIdent().empty();
    SetText(*Object().Get<Label>(), targeted ? MilesText(manager->NavigationState.Distance) : "");
    shownIdent = targeted ? manager->CurrentIdent() : "";
    shownDistance = targeted ? manager->NavigationState.Distance : 0;
}

void GUIDistance::OnFrame(float /*dt*/) {
    const KW_NavigationManager* manager = KW_NavigationManager::instance;
    if (!manager || !Object().Get<Label>()) return;
    // Uses the same 0 that Show records without a target; a leftover distance would otherwise call
    // Show every frame.
    const float distance = manager->CurrentIdent().empty() ? 0 : manager->NavigationState.Distance;
    if (manager->CurrentIdent() != shownIdent || std::abs(distance - shownDistance) > GUI_Target_Distance_Label::Leap)
        Show();
}

void GUI_Score_Label::OnCreate() {
    Listen("UpdateScore", [this] { UpdateScore(); });
    using FormatAndUnit = std::pair<std::string, std::string>;
    // The message carries the number format first and the unit second, in the order UpdateScore
    // takes them.
    Listen<FormatAndUnit>("UpdateScoreAs", [this](const FormatAndUnit& as) { UpdateScore(as.first, as.second); });
    Listen<int>("AddedScore", [this](const int& score) { AddedScore(score); });
}

void GUI_Score_Label::UpdateScore() {
    UpdateScore("#,##0;-#,##0;", "");
}

void GUI_Score_Label::UpdateScore(std::string_view scoreFormat, std::string_view scoreUnit) {
    std::string text = Master::AppCulture.Format(Level::ActiveLevel->Score, scoreFormat);
    if (!scoreUnit.empty()) text += fmt::format(" {}", scoreUnit);
    ScoreLabel->Text = std::move(text);
}

// The argument is only the change. The total is read from the level, so it must already include
// the change when this message arrives.
void GUI_Score_Label::AddedScore(int score) {
    ScoreLabel->Text = Master::AppCulture.Format(Level::ActiveLevel->Score, "#,##0");
    DeltaLabel->Tint = score >= 1 ? Color{0, 1, 0} : Color{1, 0, 0};
    DeltaLabel->Text = Master::AppCulture.Format(score, "+#,##0;-#,##0;0");
    DeltaLabel->Object().SetActive(true);
    added = true;
    // A further score while the last one is fading restarts the full second.
    timeLeft = 1;
}

void GUI_Score_Label::OnFrame(float dt) {
    if (!added) return;
    if (timeLeft <= 0) {
        added = false;
        DeltaLabel->Object().SetActive(false);
        return;
    }
    timeLeft -= dt;
    // The display lasts one second, so the time left serves as the alpha: frames of 0.25 s give
    // 0.75, 0.5, 0.25 and 0, and the next frame hides the label.
    DeltaLabel->Tint = DeltaLabel->Tint.WithAlpha(timeLeft);
}

} // namespace torvane

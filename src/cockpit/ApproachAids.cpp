/*
 * Drives the cockpit's approach instruments: the optical landing aid, the altitude-limit light,
 * the beam text, the radar scope and blip, and the compass pointers. They take their data from the
 * shared navigation manager and state manager. The two lights poll on a timer and swap pictures
 * when their state changes, while the scope and the pointers are updated at each step. Dials turn
 * by the aircraft's heading minus the wanted one, and a change that would make no visible
 * difference is skipped.
 */
#include "cockpit/ApproachAids.h"

#include "aircraft/AircraftState.h"
#include "aircraft/StateManager.h"
#include "cockpit/Readouts.h"
#include "cockpit/Units.h"
#include "controls/InputManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Sprite.h"
#include "navigation/KW_AccurateILSCalculator.h"
#include "navigation/KW_ILS.h"
#include "navigation/KW_NavigationManager.h"

#include <fmt/format.h>

namespace torvane {

namespace {

constexpr float Period = 0.4f;
constexpr float AlignLimit = 20;

/// A turn too small to see is left undone, so that the panel is not laid out again.
void Turn(SceneObject& object, float degrees) {
    if (std::abs(DeltaAngle(object.LocalEulerAngles().z, degrees)) > 0.05f) object.SetLocalEulerAngles({0, 0, degrees});
}

float Heading() {
    return StateManager::ActiveStateManager->AircraftEulerAngles.y;
}

/// A sprite where the object has one, else its renderer's texture.
void ShowPicture(SceneObject& object, Sprite* sprite, const std::string& name,
                 const std::shared_ptr<Texture>& texture) {
    if (sprite) sprite->Name = name;
    else if (auto* renderer = object.Get<MeshRenderer>()) renderer->Surface->MainTexture = texture;
}

void Show(SceneObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

void Show(Sprite* sprite, bool shown) {
    if (sprite && sprite->Enabled() != shown) sprite->SetEnabled(shown);
}

/// The beam's vertical offset is positive below it.
GUIIflols::State BeamReading(const KW_NavigationState& state) {
    if (!state.isInRange || !state.isTo || !state.isAlignedForLanding) return GUIIflols::None;
    // An offset of 0.3 reads low and -0.3 high; exactly 0.25 either way is still on the path.
    if (state.HAngle > GUIIflols::OnBeam) return GUIIflols::Low;
    return state.HAngle < -GUIIflols::OnBeam ? GUIIflols::High : GUIIflols::OnPath;
}

} // namespace

GUIIflols::State GUIIflols::Reading() {
    const KW_NavigationManager* manager = KW_NavigationManager::instance;
    // A mirror shows the lens value it was given and works nothing out here. The clamp keeps that
    // value within -1 to 2, so that Refresh, which adds one, stays inside its four pictures.
    if (manager && manager->IsMirror)
        return manager->Mirrored ? static_cast<State>(std::clamp(manager->Mirrored->Lens, int(None), int(Low))) : None;
    const InputManager* hub = InputManager::ActiveInputManager;
    const KW_ILS* marker = manager ? manager->CurrentILS() : nullptr;
    if (!marker || !hub || hub->StatoLandingGear != eGearState::DOWN || hub->StatoAereo != eAereoState::INVOLO)
        return None;
    if (Distance(marker->Object().Position(), StateManager::ActiveStateManager->AircraftPosition) >= Range) return None;
    const KW_NavigationState& state = manager->NavigationState;
    // The two sources use HAngle differently: with the accurate calculator it is the vertical
    // offset from the beam, without it the sideways angle, and VAngle then carries the height.
    // This test therefore has to come before the side limit below.
    if (manager->AccurateILSCalculator) return BeamReading(state);
    // Off the approach to either side the lens gives no guidance.
    if (std::abs(state.HAngle) >= MaxTurn) return None;
    // Readings from 2.5 to 5 inclusive count as on the path: 2 gives low, 3.5 on the path and 6
    // high.
    if (state.VAngle < LowBelow) return Low;
    return state.VAngle > HighAbove ? High : OnPath;
}

void GUIIflols::OnCreate() {
    sprite = Object().Get<Sprite>();
}

void GUIIflols::OnEnable() {
    iflolsState = None;
    CallEvery("Refresh", 0, Period, [this] { Refresh(); });
}

void GUIIflols::OnDisable() {
    CancelCall("Refresh");
}

void GUIIflols::Refresh() {
    const int state = Reading();
    if (state == iflolsState) return;
    iflolsState = state;
    // States begin at -1 for no guidance, so adding one turns them into indices 0 to 3.
    ShowPicture(Object(), sprite, SpriteIFLOLS[state + 1], Iflols[state + 1]);
}

void GUIIls::OnCreate() {
    sprite = Object().Get<Sprite>();
}

void GUIIls::OnEnable() {
    ilsState = 0;
    CallEvery("Refresh", 0, Period, [this] { Refresh(); });
}

void GUIIls::OnDisable() {
    CancelCall("Refresh");
}

void GUIIls::Refresh() {
    const int state = StateManager::ActiveStateManager->ILSState;
    if (state == ilsState) return;
    ilsState = state;
    // A state outside 0 to 3 is remembered but leaves the last picture up, which keeps the index
    // inside the arrays.
    if (state >= 0 && state < 4) ShowPicture(Object(), sprite, SpriteILS[state], ILS[state]);
}

void GUIApproachBeam::UpdateEvery() {
    const KW_NavigationManager* manager = KW_NavigationManager::instance;
    const bool shown = manager && manager->MeasuresBeam() && manager->NavigationState.isInRange;
    if (label->Enabled() != shown) label->SetEnabled(shown);
    if (!shown) return;
    // Behind the runway the beam's height and speed mean nothing.
    const KW_NavigationState& state = manager->NavigationState;
    if (!state.isTo) return SetText(*label, "FROM");
    // The inserted word carries its own leading space, so the text begins with "TO ALIGNED" or
    // plain "TO" without a doubled gap.
    SetText(*label,
            fmt::format("TO{} {} FT {} KT", state.isAlignedForLanding ? " ALIGNED" : "",
                        Units::Mark(Units::Feet(state.targetAltitude)), Units::Mark(Units::Knots(state.targetSpeed))));
}

// A deviation and its opposite direction give the same result: 170 becomes -10 and -170 becomes
// 10, while exactly 90 either way is unchanged. At most one half turn is removed, so the input
// must lie within -270 to 270 for the result to fit the range.
float FoldedDeviation(float degrees) {
    if (degrees < -90) return degrees + 180;
    if (degrees > 90) return degrees - 180;
    return degrees;
}

void GUIRadarHeading::OnStep(float /*dt*/) {
    const KW_NavigationManager* manager = KW_NavigationManager::instance;
    if (!StateManager::ActiveStateManager || !manager || manager->NavigationState.Ident.empty()) return;
    const KW_NavigationState& state = manager->NavigationState;
    const float heading = Heading();
    Turn(Object(), heading - state.Heading);

    if (const std::optional<float> runway = manager->ApproachHeading()) {
        Show(Target, false);
        Show(Runway, true);
        Turn(*Runway, heading - *runway);
        // A deviation of 12 puts the bar at -1.2, and one of 35 stops at -2, as the limit is
        // applied before the scaling.
        const float along = std::clamp(-FoldedDeviation(manager->ApproachAside()), -AlignLimit, AlignLimit);
        HAlign->SetLocalPosition({along * 0.1f, 0, -0.2f});
        Show(HAlign, true);
    } else {
        Show(Runway, false);
        Show(HAlign, false);
        const bool near = state.Distance < Limit;
        // The blip is placed before it is shown; beyond the limit its position is left alone, as
        // it is hidden anyway.
        if (near) Target->SetLocalPosition({0, state.Distance / Factor, 0});
        Show(Target, near);
    }
}

void GUIRadarTarget::OnStep(float /*dt*/) {
    const KW_NavigationManager* manager = KW_NavigationManager::instance;
    if (!StateManager::ActiveStateManager || !manager) return;
    const KW_NavigationState& state = manager->NavigationState;
    auto* widget = Object().Get<Widget>();
    const bool shown = !state.Ident.empty() && state.Distance < Limit;
    if (shown) {
        Turn(Object(), Heading() - state.Heading);
        Object().SetLocalPosition({0, state.Distance / Factor, 0});
    }
    if (widget) widget->SetEnabled(shown);
}

void GUI_Compass_Target::OnStep(float /*dt*/) {
    const KW_NavigationManager* manager = KW_NavigationManager::instance;
    if (!StateManager::ActiveStateManager || !manager) return;
    const KW_NavigationState& state = manager->NavigationState;
    const bool shown = !state.Ident.empty();
    Show(PointTo, shown);
    if (shown) Turn(PointTo->Object(), Heading() - state.Heading);
}

void GUI_Compass_Target_Heading::OnCreate() {
    sprite = Object().Get<Sprite>();
}

void GUI_Compass_Target_Heading::OnStep(float /*dt*/) {
    const KW_NavigationManager* manager = KW_NavigationManager::instance;
    if (!StateManager::ActiveStateManager) return;
    const std::optional<float> runway = manager ? manager->ApproachHeading() : std::nullopt;
    Show(sprite, runway.has_value());
    Show(HAlign, runway.has_value());
    if (!runway) return;
    Turn(Object(), Heading() - *runway);
    if (HAlign) {
        const float along = std::clamp(-FoldedDeviation(manager->ApproachAside()), -AlignLimit, AlignLimit);
        HAlign->Object().SetLocalPosition({2 * along, 0, 0});
    }
}

} // namespace torvane

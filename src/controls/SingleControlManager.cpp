/*
 * Lays out an on-screen control and runs its visibility as a small state machine. Placement works
 * from the bound widget's size to a scale, then from an anchor on the screen or another control to
 * a position, and is repeated when the canvas is resized. `OnPress`, `ForceShow` and `Evidence`
 * change the state, and `ManageShowState` acts on it each unpaused frame, by a fade or a pulse.
 * Derived controls take part through the virtual `setAlpha`, `setIsControlEnabled` and evidence
 * methods.
 */
#include "controls/SingleControlManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "game/Master.h"
#include "game/screen/SafeAreaConf.h"

namespace torvane {

namespace {

/// The point of a box that each `Side` names, as fractions from its bottom left.
constexpr Vec2 SidePoints[] = {Pivots::BottomLeft,  Pivots::Left,     Pivots::TopLeft,
                               Pivots::Top,         Pivots::TopRight, Pivots::Right,
                               Pivots::BottomRight, Pivots::Bottom,   Pivots::Center};

bool IsClick(std::string_view verb) {
    return verb.starts_with("click");
}

} // namespace

void SingleControlManager::OnCreate() {
    SetupPositionAndScale();
    SetupShowState();
    Inizialized = true;
    Canvas::Resized.Subscribe(*this, [this] { SetupPositionAndScale(); });
}

void SingleControlManager::OnFrame(float dt) {
    if (!Master::Paused()) ManageShowState(dt);
}

void SingleControlManager::SetControlsDisabled(bool disabled) {
    controlsDisabled = disabled;
    setIsControlEnabled(!disabled);
}

void SingleControlManager::setIsControlEnabled(bool enabled) {
    if (auto* area = Object().Get<TouchArea>()) area->SetEnabled(enabled);
    // A plate that the control wraps, as the catapult's, is locked with it.
    if (auto* button = Part<Button>("Button")) button->SetEnabled(enabled);
}

// Placement

Widget* SingleControlManager::getBoundWidget() const {
    Widget* background = Part("Background");
    return background ? background : Object().GetInChildren<Widget>(Search::IncludeInactive);
}

// Keeps the widget's proportions. On a tablet with a `tabletHeight` of 0.5 the height is 384, so a
// widget of 300 by 192 becomes 600 by 384, and `getScaleRatio` gives 2. The widget's height must
// not be zero.
Vec2 SingleControlManager::getTargetSize() const {
    const Widget* bound = getBoundWidget();
    if (!bound) return {};
    if (ProportionalHeight) return bound->Size * ProportionalHeight->getScaleRatio();
    if (!manageSizeAndPos) return bound->Size;
    const float height = (Master::IsTablet() ? tabletHeight : phoneHeight) * UI_CAMERA_HEIGHT;
    return bound->Size * (height / bound->Size.y);
}

float SingleControlManager::getScaleRatio() const {
    // Tested before `isPanel`, so a panel that follows another control still takes its scale.
    if (ProportionalHeight) return ProportionalHeight->getScaleRatio();
    const Widget* bound = getBoundWidget();
    return isPanel || !bound ? 1 : getTargetSize().y / bound->Size.y;
}

Vec2 SingleControlManager::getSizeForLocalcoordinate() const {
    return getTargetSize() * getScaleRatio();
}

Vec2 SingleControlManager::Anchor() const {
    // The two "between" sides have no entry in `SidePoints` and must not reach the lookup below.
    if (side == Side::BetweenOrizontal || side == Side::BetweenVertical) {
        Log::Error("Between need RelativeFrom");
        return {};
    }
    const Vec2 point = SidePoints[static_cast<int>(side)];
    if (relativeTo) {
        const Widget* bound = relativeTo->getBoundWidget();
        const Vec2 pivot = bound ? bound->Pivot : Pivots::Center;
        // Asks the other control for its computed position, so the order in which controls are
        // created does not matter. A chain of `relativeTo` must not lead back to its start, as
        // this would recurse without end.
        return relativeTo->getTargetPos() + (point - pivot) * relativeTo->getTargetSize();
    }
    const Vec2 safe = SafeAreaConf::GetSafeSize();
    // With a safe area twice as wide as it is high, the bottom left corner is (-0.5, -0.5) * (2,
    // 1) * 768 = (-768, -384).
    return (point - Pivots::Center) * Vec2(safe.x / safe.y, 1) * UI_CAMERA_HEIGHT;
}

Vec2 SingleControlManager::getTargetPos() const {
    return Anchor() + getScaleRatio() * (Master::IsTablet() ? tabletPosition : phonePosition);
}

void SingleControlManager::SetupPositionAndScale() {
    if (!manageSizeAndPos) return;
    const float scale = getScaleRatio();
    Vec3 position(getTargetPos(), 0);
    if (const Widget* bound = getBoundWidget(); managePos && bound && &bound->Object() != &Object())
        position -= bound->Object().LocalPosition() * scale;
    Object().SetLocalScale({scale, scale, 1});
    Object().SetLocalPosition(position);
}

// Visibility

void SingleControlManager::SetupShowState() {
    state = ForceShow ? ShowState::Solid : ShowState::Dynamics;
    currentAlpha = currentAlphaTarget = ForceShow ? 1 : alphaOffAmount;
    setAlpha(currentAlpha);
    // Keeps a lock that was set before creation, as well as applying `startDisabled`.
    SetControlsDisabled(startDisabled || controlsDisabled);
}

void SingleControlManager::OnPress(bool isPressed) {
    // Noted in every state, because `StopEvidence` needs it to choose where to fade.
    isCurrentlyPressed = isPressed;
    if (state != ShowState::Dynamics && state != ShowState::Sustain) return;
    if (isPressed) return FadeTowards(1);
    // The fade target stays at 1 meanwhile, so even a quick tap goes on brightening until the
    // sustain time ends.
    state = ShowState::Sustain;
    sustainEndTime = Time::Now() + sustainTime;
}

void SingleControlManager::ManageShowState(float dt) {
    switch (state) {
    // Returns before `StepFade`, so that the pulse alone paints the control.
    case ShowState::Evidence: return StepPulse();
    case ShowState::Dynamics:
        if (ForceShow) HoldVisible();
        break;
    case ShowState::Solid:
        if (!ForceShow) FadeTowards(alphaOffAmount);
        break;
    case ShowState::Sustain:
        if (Time::Now() > sustainEndTime) FadeTowards(alphaOffAmount);
        break;
    }
    StepFade(dt);
}

void SingleControlManager::HoldVisible() {
    state = ShowState::Solid;
    currentAlpha = currentAlphaTarget = 1;
    setAlpha(1);
}

void SingleControlManager::FadeTowards(float alpha) {
    state = ShowState::Dynamics;
    currentAlphaTarget = alpha;
}

void SingleControlManager::StepFade(float dt) {
    if (currentAlpha == currentAlphaTarget) return;
    const float seconds = currentAlphaTarget > currentAlpha ? timeForAlphaIn : timeForAlphaOut;
    // Moves by a share of the remaining gap. From 0.3 towards 1, with a `dt` of 0.02 and a fade
    // time of 0.1, the first step adds 0.2 * 0.7 and gives 0.44. The snap below ends the approach.
    currentAlpha = Lerp(currentAlpha, currentAlphaTarget, dt / seconds);
    if (std::abs(currentAlpha - currentAlphaTarget) < 0.01f) currentAlpha = currentAlphaTarget;
    setAlpha(currentAlpha);
}

// With an `alphaOffAmount` of 0.3, an alpha of 0.65 gives 0.5. An `alphaOffAmount` of 1 would
// divide by zero.
float SingleControlManager::getVisibilityRatio() const {
    return (currentAlpha - alphaOffAmount) / (1 - alphaOffAmount);
}

// Highlights

void SingleControlManager::Evidence(std::string_view verb) {
    // Lets a caller repeat the same request without restarting the pulse.
    if (state == ShowState::Evidence && verb == evidenceVerb) return;
    // Must precede the new verb, since hiding the old highlight uses the stored one.
    StopEvidence();
    evidenceVerb = verb;
    state = ShowState::Evidence;
    timeOfLastEvidenceStart = Time::Now();
    showEvidenceVerb(evidenceVerb);
    setEvidence(0, evidenceVerb);
}

void SingleControlManager::StepPulse() {
    const float elapsed = Time::Now() - timeOfLastEvidenceStart;
    // Rises along a quarter sine and then drops to 0: with a period of 0.25 seconds it is about
    // 0.71 at 0.125.
    setEvidence(SinDeg(90 * Repeat(elapsed / timeForPulseOnEvidence, 1)), evidenceVerb);
    if (!evidenceNeverEnd && elapsed > timeDurationOfEvidence) StopEvidence();
}

void SingleControlManager::StopEvidence() {
    if (state != ShowState::Evidence) return;
    hideEvidenceVerb(evidenceVerb);
    if (ForceShow) return HoldVisible();
    // Just short of full, so that the fade repaints the parts whichever way it goes.
    currentAlpha = 0.99f;
    FadeTowards(isCurrentlyPressed ? 1 : alphaOffAmount);
}

void SingleControlManager::showEvidenceVerb(std::string_view verb) {
    evidenceSpriteTarget = Part<Sprite>(verb);
    if (!evidenceSpriteTarget)
        Log::Error("{} ha un problema con l'evidenza '{}', non è stato trovato l'oggetto corrispondente al verbo",
                   Object().Name, verb);
    Show(evidenceSpriteTarget, true);
}

void SingleControlManager::setEvidence(float evidence, std::string_view verb) {
    if (!evidenceSpriteTarget) return;
    if (IsClick(verb)) {
        // In each pulse the finger is hidden up to 0.3, then raised, and from 0.6 on shown down.
        Show(evidenceSpriteTarget, evidence > 0.3f);
        setSpriteForClickSimulation(*evidenceSpriteTarget, evidence < 0.6f);
    } else {
        evidenceSpriteTarget->Tint.a = evidence;
    }
}

void SingleControlManager::hideEvidenceVerb(std::string_view /*verb*/) {
    Show(evidenceSpriteTarget, false);
}

void SingleControlManager::setSpriteForClickSimulation(Sprite& sprite, bool isUp) {
    sprite.Name = isUp ? "finger_up" : "finger";
    sprite.Size = Vec2(isUp ? 192 : 128);
}

void SingleControlManager::Show(Widget* part, bool shown) {
    if (part) part->Object().SetActive(shown);
}

void SingleControlManager::Tint(Widget* part, Color color) {
    if (part) part->Tint = color;
}

} // namespace torvane

/*
 * Turns the active StateManager's attitude, speed and altitude into positions, angles and texture
 * offsets of interface objects. The instruments work independently of each other, frame by frame,
 * except the speed trend, which refreshes on a timer. State() follows the active manager without a
 * test, so one must exist while they run. The flight-path marker instead takes the aircraft and
 * the camera from the active level, and stays where it is while either is missing. The two tapes
 * share one scrolling routine and supply only its current and target values.
 */
#include "cockpit/Hud.h"

#include "aircraft/Aircraft.h"
#include "aircraft/StateManager.h"
#include "cockpit/Units.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "game/Master.h"
#include "levels/Level.h"

#include <cmath>

namespace torvane {

namespace {

const StateManager& State() {
    return *StateManager::ActiveStateManager;
}

Vec3 Attitude() {
    return State().AircraftEulerAngles;
}

/// Into -180..180, as the ladder reads a pitch of 0..360.
float Wrapped(float degrees) {
    // At most one turn is added or taken away: 350 becomes -10, which at 24 units a degree puts
    // the ladder at -240 rather than 8400.
    if (degrees < -180) return degrees + 360;
    if (degrees > 180) return degrees - 360;
    return degrees;
}

void MoveTo(SceneObject& object, Vec3 position) {
    if (object.LocalPosition() != position) object.SetLocalPosition(position);
}

} // namespace

void GUI_HUD::OnFrame(float /*dt*/) {
    const Vec3 attitude = Attitude();
    // The frame takes the roll and the ladder slides inside it, so pitch moves the ladder along
    // the rolled axis.
    Object().SetLocalEulerAngles({0, 0, -attitude.z});
    MoveTo(*InternalScale, {0, Wrapped(attitude.x) * factor, 0});
}

void GUI_HUD_Bank::OnFrame(float /*dt*/) {
    float roll = Attitude().z;
    // A roll of 350 must become -10 before the clamp, or the pointer would stop at -45 instead of
    // standing at 10.
    if (roll > 180) roll -= 360;
    Object().SetLocalEulerAngles({0, 0, std::clamp(-roll, -Limit, Limit)});
}

void GUI_HUD_Compass::OnFrame(float /*dt*/) {
    MoveTo(Object(), {Repeat(Attitude().y, 360) * -UnitsPerDegree, 0, 0});
}

void GUI_HorizontalHudTexture::OnCreate() {
    texture = Object().Get<Picture>();
}

void GUI_HorizontalHudTexture::OnEnable() {
    Scroll();
}

void GUI_HorizontalHudTexture::OnFrame(float /*dt*/) {
    Scroll();
    Object().SetEulerAngles({0, 0, -Attitude().z});
}

void GUI_HorizontalHudTexture::Scroll() {
    // Pitch needs no wrapping here: a jump of 360 degrees shifts a repeating texture by exactly
    // two heights.
    texture->UvRect = {{0, 1 - Attitude().x / 180}, {1, 1}};
}

void hudfpm::OnStep(float dt) {
    // A controller of a remote flight has no level to look through.
    const Level* level = Level::ActiveLevel;
    if (Master::GameState != eGameState::PLAYING || !level || !level->ActiveAircraft || !level->CockpitCamera) return;
    const Aircraft& aircraft = *level->ActiveAircraft;
    const Camera& camera = *level->CockpitCamera->Get<Camera>();

    Vec2 target = camera.PixelRect().Center();
    // Near standstill the velocity gives no usable direction, so the marker heads for the centre
    // of the view.
    if (Length(aircraft.Velocity) > 1) {
        const Vec3 ahead = aircraft.Object().Position() + Normalized(aircraft.Velocity) * Reach;
        target = Vec2(camera.WorldToScreen(ahead));
    }
    // The marker lies in the overlay's units, whatever the window's pixels.
    const Vec2 point = Canvas::FromScreen(target);
    const Vec3 position = Object().LocalPosition();
    Object().SetLocalPosition(Lerp(position, {point.x, point.y, position.z}, dt * Rate));
}

void GUI_Ruler::OnCreate() {
    texture = Object().Get<Picture>();
    if (Object().Children().empty()) return;
    tickLabel = Object().Children().front();
    for (Label* label : tickLabel->GetAllInChildren<Label>(Search::IncludeInactive)) labels.emplace_back(label);
}

void GUI_Ruler::OnEnable() {
    // Starts on the true value, so that the tape does not run up from an old one.
    currentValue = getValue();
}

void GUI_Ruler::OnFrame(float dt) {
    currentValue = Lerp(currentValue, getValue(), dt);
    const int band = static_cast<int>(currentValue) / stepValue;
    if (band != currentScaleFactor) Relabel(band);

    // The limit is taken as a magnitude because labelStep may be negative. By default a target 50
    // above the tape gives -80, clamped to -72, so the pointer stops 72 up.
    const float limit = std::abs(4.5f * labelStep);
    const float offset = std::clamp((getTargetValue() - currentValue) * ratio * labelStep, -limit, limit);
    if (targetValue) MoveTo(*targetValue, {0, -offset, 0});
    if (texture) texture->UvRect = {{0, std::fmod(currentValue * ratio, 1.0f)}, {textureU, textureV}};
    // The offset wraps every 2 / ratio units, and must do so just as the band changes: by default
    // both happen every 20, so new texts hide the jump back.
    if (tickLabel) MoveTo(*tickLabel, {0, std::fmod(currentValue * ratio, 2.0f) * labelStep, 0});
}

void GUI_Ruler::Relabel(int band) {
    currentScaleFactor = band;
    // Labels are filled from the highest value down: band 12 with a step of 20 gives 290, 270, 250
    // and so on.
    int value = static_cast<int>(2.5f * stepValue) + band * stepValue;
    for (const Handle<Label>& label : labels) {
        // Neither tape reads below zero: the ticks go on under it, unlabelled.
        if (label) label->Text = value < 0 ? "" : std::to_string(value);
        // Counted down even for a missing label, so that those after it keep their values.
        value -= stepValue;
    }
}

float GUI_Ruler_Alt::getValue() const {
    return static_cast<float>(Units::Whole(Units::Feet(State().Altitude)));
}

float GUI_Ruler_Alt::getTargetValue() const {
    return Units::Feet(State().TargetAlt);
}

float GUI_Ruler_Speed::getValue() const {
    return Units::Knots(State().Speed);
}

float GUI_Ruler_Speed::getTargetValue() const {
    return Units::Knots(State().TargetSpeed);
}

void GUI_CurrentAltidute_Levels::OnFrame(float dt) {
    value = Lerp(value, Units::Feet(State().Altitude) / 2000, 2 * dt);
    MoveTo(Object(), {0, value * -50, 0});
}

void GUI_CurrentSpeed_Levels::OnFrame(float dt) {
    value = Lerp(value, Units::Knots(State().Speed) / 100, 2 * dt);
    MoveTo(Object(), {0, value * -100, 0});
}

void GUI_CurrentSpeedDelta::OnCreate() {
    sprite = Object().Get<Sprite>();
    startPosition = Object().LocalPosition();
}

void GUI_CurrentSpeedDelta::UpdateEvery() {
    const float change = std::clamp(State().DeltaSpeed / scale, -1.0f, 1.0f);
    sprite->Size.y = std::trunc(std::abs(change) * maxLenght);
    // A loss of 30 on a scale of 100 makes a bar 15 long and lowers it by 15, which keeps its top
    // at the start.
    MoveTo(Object(), change > 0 ? startPosition : startPosition + Vec3(0, change * maxLenght, 0));
}

void GUI_PFD_Vertical_Speed::OnCreate() {
    widget = Object().Get<Widget>();
    widget->Tint = normalColor;
}

void GUI_PFD_Vertical_Speed::OnEnable() {
    currentVelocity = Target();
}

float GUI_PFD_Vertical_Speed::Target() const {
    return Units::FeetPerMinute(State().VerticalSpeed) / scale;
}

void GUI_PFD_Vertical_Speed::OnFrame(float dt) {
    currentVelocity = Lerp(currentVelocity, Target(), dt);
    const float size = std::abs(currentVelocity);
    const float sign = currentVelocity >= 0 ? 1 : -1;
    const Vec3 position = Object().LocalPosition();
    // The curve sees only the magnitude, so climb and descent mirror each other. At 150 ft/min and
    // the default scale, size is 1.5, the curve holds at 1 and the pointer stops at -38.
    MoveTo(Object(), {position.x, startPosition + curve.Evaluate(size) * extension * sign, position.z});
    if (const bool outOfScale = size > 1; outOfScale != currentOutOfScale) {
        currentOutOfScale = outOfScale;
        widget->Tint = outOfScale ? outOfScaleColor : normalColor;
    }
}

} // namespace torvane

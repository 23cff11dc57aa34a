/*
 * Draws a wire straight between its ends until Agganciato() marks it caught, called by the hook in
 * play or by SetReplayFrame for a recorded event. OnLateFrame then bends it to the hook and polls
 * the aircraft, straightening it once on release.
 */
#include "aircraft/carrier/CarrierWire.h"

#include "aircraft/Aircraft.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "levels/Level.h"

namespace torvane {

void CarrierWire::OnCreate() {
    linerenderer = Object().Get<LineRenderer>();
    DrawStraight();
}

void CarrierWire::Agganciato() {
    Log::Info("Agganciato");
    agganciato = true;
    AddPendingReplayEvents("Agganciato");
}

void CarrierWire::OnLateFrame(float /*dt*/) {
    if (!agganciato) return;
    const Aircraft& aircraft = *Level::ActiveLevel->ActiveAircraft;
    agganciato = aircraft.Agganciato && aircraft.Wire;
    if (agganciato) DrawCaught(*aircraft.Wire);
    else DrawStraight();
}

void CarrierWire::DrawStraight() {
    linerenderer->WorldSpace = false;
    // Local points follow the object by themselves, so nothing is redrawn until a catch.
    linerenderer->Points = {Object().InverseTransformPoint(WireEndA->Position()),
                            Object().InverseTransformPoint(WireEndB->Position())};
}

void CarrierWire::DrawCaught(const SceneObject& hook) {
    const Vec3 tip = hook.DrawnPosition();
    linerenderer->WorldSpace = true;
    linerenderer->Points = {WireEndA->DrawnPosition(), tip, tip + 0.1f * AxisY, WireEndB->DrawnPosition()};
}

void CarrierWire::SetReplayFrame(const ObjectFrame& frame) {
    // Skips a repeated event while the wire is already caught.
    if (!agganciato && frame.HasEvent("Agganciato")) Agganciato();
}

} // namespace torvane

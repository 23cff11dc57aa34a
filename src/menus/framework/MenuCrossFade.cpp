/*
 * Runs a fade in two phases, covering and then uncovering, with a message to the target after
 * each. CrossFade arms it and OnFrame advances it by real time.
 */
#include "menus/framework/MenuCrossFade.h"

#include "engine/scene/Time.h"
#include "engine/ui/Panel.h"

namespace torvane {
namespace {
// Rates are per second.
constexpr float CoverRate = 10, UncoverRate = 7;
// Each Lerp covers only part of the remaining way, so the phases end at these thresholds and not
// at 1 and 0. Steps of one half go 0, 0.5, 0.75, and the next frame ends the covering.
constexpr float Covered = 0.7f, Uncovered = 0.1f;
} // namespace

void MenuCrossFade::CrossFade() {
    lastrealtime = Time::Real();
    step = Phase::Covering;
    SetCover(0);
    if (!ModeIn) Object().SetActive(true);
}

void MenuCrossFade::SetCover(float value) {
    cover = value;
    if (auto* panel = Object().Get<Panel>()) panel->Alpha = ModeIn ? 1 - cover : cover;
}

void MenuCrossFade::OnFrame(float /*dt*/) {
    const float elapsed = Time::Real() - std::exchange(lastrealtime, Time::Real());
    switch (step) {
    case Phase::Covering:
        if (cover < Covered) return SetCover(Lerp(cover, 1, elapsed * CoverRate));
        // The phase changes before the message is sent, so a handler that calls CrossFade keeps
        // its fresh start.
        step = Phase::Uncovering;
        return Target->Send("CrossFadeMiddle");
    case Phase::Uncovering:
        if (cover > Uncovered) return SetCover(Lerp(cover, 0, elapsed * UncoverRate));
        step = Phase::Done;
        SetCover(0);
        if (!ModeIn) Object().SetActive(false);
        return Target->Send("CrossFadeEnd");
    case Phase::Done: return;
    }
}

} // namespace torvane

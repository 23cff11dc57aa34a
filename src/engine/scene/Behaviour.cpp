/*
 * Moves a behaviour between created, running and retired, and passes its delayed calls and
 * routines to the scheduler with itself as their owner. `Refresh` compares what the flags and the
 * object's activity ask for with the present state, and calls the hooks for the difference.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace torvane {

void Behaviour::SetEnabled(bool value) {
    enabled = value;
    // Until then the flag is only stored, since `object` may still be null and `Refresh` reads it.
    if (created) Refresh();
}

void Behaviour::Refresh() {
    if (!created && !retired && object->IsActive()) {
        // Set before the hook, so that a `Refresh` from within `OnCreate` does not call it again.
        created = true;
        OnCreate();
    }
    const bool shouldRun = created && !retired && enabled && object->IsActive();
    if (shouldRun == running) return;
    running = shouldRun;
    if (running) {
        Scene::Enrol(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

void Behaviour::Retire() {
    if (std::exchange(retired, true)) return;
    // With `retired` set this can only turn the behaviour off, so `OnDisable` comes before
    // `OnDestroy`.
    Refresh();
    if (created) OnDestroy();
    // Last, to catch what the two hooks may have scheduled.
    CancelAllCalls();
    StopAllRoutines();
}

void Behaviour::Destroy() {
    Scene::Doom(*this);
}

void Behaviour::CallAfter(std::string_view name, float delay, std::function<void()> call) {
    Scheduler::Instance().AddCall(*this, name, delay, 0, std::move(call));
}

void Behaviour::CallEvery(std::string_view name, float firstDelay, float period, std::function<void()> call) {
    Scheduler::Instance().AddCall(*this, name, firstDelay, period, std::move(call));
}

bool Behaviour::IsCallPending(std::string_view name) const {
    return Scheduler::Instance().IsCallPending(*this, name);
}
void Behaviour::CancelCall(std::string_view name) {
    Scheduler::Instance().CancelCalls(*this, name);
}
void Behaviour::CancelAllCalls() {
    Scheduler::Instance().CancelCalls(*this, std::nullopt);
}

void Behaviour::StartRoutine(Routine routine, std::string_view name) {
    if (object->IsActive()) Scheduler::Instance().StartRoutine(*this, name, std::move(routine));
}

void Behaviour::StopRoutine(std::string_view name) {
    Scheduler::Instance().StopRoutines(*this, name);
}
void Behaviour::StopAllRoutines() {
    Scheduler::Instance().StopRoutines(*this, std::nullopt);
}

void Behaviour::Listen(std::string_view message, std::function<void()> receiver) {
    receivers.push_back({std::string(message), [receiver = std::move(receiver)](const std::any&) { receiver(); }});
}

} // namespace torvane

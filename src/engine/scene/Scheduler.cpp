#include "engine/scene/Scheduler.h"

#include "engine/scene/Time.h"

#include <algorithm>

namespace torvane {

namespace {

/// Lets a delay of whole frames end on its frame despite rounding.
bool HasCome(double due, double now) {
    return due <= now + 1e-5;
}

} // namespace

Scheduler& Scheduler::Instance() {
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::AddCall(Behaviour& owner, std::string_view name, float delay, float period,
                        std::function<void()> call) {
    calls.push_back({{&owner, std::string(name)}, Time::Precise() + delay, period, std::move(call)});
}

bool Scheduler::IsCallPending(const Behaviour& owner, std::string_view name) const {
    return std::ranges::any_of(calls, [&](const Call& call) { return call.Matches(owner, name); });
}

void Scheduler::CancelCalls(const Behaviour& owner, std::optional<std::string_view> name) {
    for (Call& call : calls)
        if (call.Matches(owner, name)) call.Owner = nullptr;
}

void Scheduler::StartRoutine(Behaviour& owner, std::string_view name, Routine routine) {
    routines.push_back({{&owner, std::string(name)}, std::move(routine)});
    Resume(routines.back());
}

void Scheduler::StopRoutines(const Behaviour& owner, std::optional<std::string_view> name) {
    for (Running& routine : routines)
        if (routine.Matches(owner, name)) routine.Owner = nullptr;
}

void Scheduler::Resume(Running& routine) {
    routine.LastFrame = Time::FrameCount();
    routine.Body.Resume();
    if (routine.Body.Done()) routine.Owner = nullptr;
}

bool Scheduler::IsWaitOver(const Running& routine) {
    if (routine.LastFrame == Time::FrameCount()) return false;
    const Wait& wait = routine.Body.Awaited();
    switch (wait.For) {
    case Wait::Kind::Frame: return true;
    case Wait::Kind::GameTime: return HasCome(wait.Until, Time::Precise());
    case Wait::Kind::RealTime: return HasCome(wait.Until, Time::Real());
    case Wait::Kind::Step: break;
    }
    return false;
}

// By index and up to the count at the start: what a routine or a call starts meanwhile is added at the end, may move
// the others, and waits for the next pass.

void Scheduler::RunAfterStep() {
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) // NOLINT(modernize-loop-convert)
        if (routines[i].Owner && routines[i].Body.Awaited().For == Wait::Kind::Step) Resume(routines[i]);
}

void Scheduler::RunInFrame() {
    const double now = Time::Precise();
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        Call& call = calls[i];
        if (!call.Owner || !HasCome(call.Due, now)) continue;
        if (call.Period <= 0) call.Owner = nullptr;
        // A repeating call keeps its beat, but never owes more than one.
        call.Due += call.Period;
        if (HasCome(call.Due, now)) call.Due = now + call.Period;
        call.Function();
    }
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) // NOLINT(modernize-loop-convert)
        if (routines[i].Owner && IsWaitOver(routines[i])) Resume(routines[i]);
}

void Scheduler::Sweep() {
    const auto isOver = [](const Task& task) { return !task.Owner; };
    std::erase_if(calls, isOver);
    std::erase_if(routines, isOver);
}

} // namespace torvane

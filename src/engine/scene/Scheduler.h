#pragma once

#include "engine/scene/Behaviour.h"

#include <deque>
#include <optional>

namespace torvane {

/// Holds the delayed calls and the routines of every behaviour, in the order in which they were asked for. What is
/// cancelled is only marked, and freed by `Sweep`, so a call or a routine may cancel itself.
class Scheduler {
public:
    static Scheduler& Instance();

    /// A `period` of 0 calls once.
    void AddCall(Behaviour& owner, std::string_view name, float delay, float period, std::function<void()> call);
    bool IsCallPending(const Behaviour& owner, std::string_view name) const;
    /// With no name, all of the owner's.
    void CancelCalls(const Behaviour& owner, std::optional<std::string_view> name);

    void StartRoutine(Behaviour& owner, std::string_view name, Routine routine);
    void StopRoutines(const Behaviour& owner, std::optional<std::string_view> name);

    void RunAfterStep();
    void RunInFrame();
    void Sweep();

private:
    struct Task {
        Handle<Behaviour> Owner; ///< Empty once the task is over.
        std::string Name;

        bool Matches(const Behaviour& owner, std::optional<std::string_view> name) const {
            return Owner == &owner && (!name || Name == *name);
        }
    };
    struct Call : Task {
        double Due;
        float Period;
        std::function<void()> Function;
    };
    struct Running : Task {
        Routine Body;
        std::uint64_t LastFrame = 0;
    };

    static void Resume(Running& routine);
    static bool IsWaitOver(const Running& routine);

    // Deques, because a task may add others while it runs.
    std::deque<Call> calls;
    std::deque<Running> routines;
};

} // namespace torvane

/*
 * Runs nested routines from the outermost one, passing down through `Inner` to the deepest.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Time.h"

namespace torvane {

Wait WaitSeconds(float seconds) {
    return {Wait::Kind::GameTime, Time::Precise() + seconds};
}
Wait WaitRealSeconds(float seconds) {
    return {Wait::Kind::RealTime, Time::Real() + seconds};
}

void Routine::Resume() {
    std::unique_ptr<Routine>& inner = coroutine.promise().Inner;
    // A routine just awaited runs to its first wait in this same call, and when one ends, its
    // outer routine goes on at once.
    do {
        if (inner) {
            inner->Resume();
            if (!inner->Done()) return;
            inner.reset();
        }
        coroutine.resume();
    } while (inner);
}

const Wait& Routine::Awaited() const {
    const promise_type& promise = coroutine.promise();
    return promise.Inner ? promise.Inner->Awaited() : promise.Awaited;
}

} // namespace torvane

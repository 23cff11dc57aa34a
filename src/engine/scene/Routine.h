#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace torvane {

/// What a routine is waiting for.
struct Wait {
    enum class Kind { Frame, Step, GameTime, RealTime };
    Kind For = Kind::Frame;
    double Until = 0;
};

/// Until the next frame, even while game time is stopped.
inline Wait WaitFrame() {
    return {};
}
inline Wait WaitStep() {
    return {Wait::Kind::Step};
}
Wait WaitSeconds(float seconds);
Wait WaitRealSeconds(float seconds);

/// Work that spans frames, written as a coroutine and run by `Behaviour::StartRoutine`. It can `co_await` a `Wait` or
/// another routine. Take its parameters by value, and never make one from a lambda with captures: both would dangle.
///
///     Routine Beacon::Blink(float period) {
///         for (;;) {
///             lamp->SetActive(!lamp->ActiveSelf());
///             co_await WaitSeconds(period);
///         }
///     }
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait Awaited;
        std::unique_ptr<Routine> Inner;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait wait) {
            Awaited = wait;
            return {};
        }
        std::suspend_always await_transform(Routine inner) {
            Inner = std::make_unique<Routine>(std::move(inner));
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    bool Done() const { return coroutine.done(); }
    /// Runs to the next wait, whether or not the present one is over.
    void Resume();
    const Wait& Awaited() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}
    std::coroutine_handle<promise_type> coroutine;
};

} // namespace torvane

#pragma once
// Routines: C++20 coroutines that a component starts and the scheduler resumes once
// per frame, after update. A routine waits with
//   co_await seconds(5);        // scaled game time: stands still at time scale 0
//   co_await realSeconds(1);    // wall-clock time, ignores the time scale
//   co_await nextFrame();       // resumes on the next frame
//   co_await until([&]{ ... }); // resumes on the first frame the test holds
//   co_await otherRoutine();    // runs a nested routine to its end
#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

struct RoutineWait {
    enum class Kind { None, Frame, Scaled, Real, Until } kind = Kind::None;
    double until = 0;                  // clock value to wake at, for Scaled and Real
    std::function<bool()> condition;   // for Until
    long frame = 0;                    // frame it began in: a wait lasts at least one frame
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;  // nested routine being awaited

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Hands the coroutine to its new owner (the scheduler).
    Handle release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // Awaiting a routine from inside another runs it as a nested step.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(Handle parent) noexcept { parent.promise().child = release(); }
    void await_resume() const noexcept {}

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

// Awaitables; their clocks are read from the running engine.
WaitAwaiter seconds(double duration);
WaitAwaiter realSeconds(double duration);
WaitAwaiter nextFrame();
WaitAwaiter until(std::function<bool()> condition);

}  // namespace engine

#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// What a routine can `co_await`, besides another `Routine`. None but `EndOfFrame` ends in the frame in which it began.
struct Seconds {
    float seconds;  // of game time
};
struct RealSeconds {
    float seconds;  // whatever the time scale
};
struct NextFrame {};
/// After the drawing.
struct EndOfFrame {};
/// Tested at once and then in every frame; does not wait when it already holds.
class Until {
public:
    explicit Until(std::function<bool()> holds) : condition(std::move(holds)) {}
    std::function<bool()> condition;
};

struct RoutineState;

/// A function that waits across frames. Calling it runs nothing yet: hand it to `Component::StartRoutine`, or await it
/// in another routine. It outlives its caller, so it takes its parameters by value, and is not a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Suspends unless there is nothing to wait for.
    struct Pause {
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<> /*waiting*/) const noexcept {}
        void await_resume() const noexcept {}
    };

    /// Goes on in another coroutine.
    struct Transfer {
        std::coroutine_handle<> next;
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> /*leaving*/) const noexcept { return next; }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Transfer final_suspend() const noexcept { return {caller}; }
        void return_void() const {}
        void unhandled_exception() const;

        Pause await_transform(Seconds wait);
        Pause await_transform(RealSeconds wait);
        Pause await_transform(NextFrame wait);
        Pause await_transform(EndOfFrame wait);
        Pause await_transform(const Until& wait);
        Transfer await_transform(const Routine& inner);
    };

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

private:
    friend class RoutineRunner;
    explicit Routine(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

/// Refers to a started routine. The default one, like one whose routine has ended, refers to nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_state(std::move(state)) {}

    bool IsRunning() const;
    /// A routine that stops itself still runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> m_state;
};

}  // namespace engine

#pragma once

#include "engine/async/Task.h"

#include <utility>

namespace QuillmereGames::Fernhollow::Engine {

/// A started routine. An empty handle is not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::TaskState> state) : state(std::move(state)) {}

    bool IsRunning() const { return state && !state->IsDone(); }

    /// Stops the routine together with the routines nested in it.
    void Stop() const {
        if (state)
            state->Cancel();
    }

private:
    std::shared_ptr<detail::TaskState> state;
};

/// A per-frame coroutine of the main thread. Unlike a task it does nothing until a component starts it or another
/// routine awaits it, and an awaited routine is part of its parent: stopping the parent stops both.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Ending : std::suspend_always {
        void await_suspend(Handle ended) const noexcept;
    };

    class promise_type {
    public:
        template <class... Arguments>
        explicit promise_type(const Arguments&... arguments) : owner(detail::OwnerOf(arguments...)) {}

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Ending final_suspend() const noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        detail::TaskState& State() { return *state; }

    private:
        friend Routine;

        std::shared_ptr<detail::Lifetime> owner;
        std::shared_ptr<detail::TaskState> state;
        std::exception_ptr failure;
        Handle parent;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~Routine();

    /// Runs the routine up to its first wait; a failure is logged. `started` gets the handle before that, so that the
    /// routine can be stopped from its own first step.
    RoutineHandle Start(const std::function<void(const RoutineHandle&)>& started) &&;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle parent);
    void await_resume() const;

private:
    explicit Routine(Handle coroutine) : coroutine(coroutine) {}

    Handle coroutine;
};

} // namespace QuillmereGames::Fernhollow::Engine

#pragma once

#include "engine/async/TaskState.h"

#include <optional>
#include <type_traits>

namespace QuillmereGames::Fernhollow::Engine {

namespace detail {

template <class T>
struct ResultState : TaskState {
    std::optional<T> value;
};

template <>
struct ResultState<void> : TaskState {};

struct FinalAwaiter : Awaiter<FinalAwaiter> {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) noexcept {
        Awaiter::await_suspend(coroutine);
    }
    void SuspendOn(TaskState& state) const { state.Finish(); }
    void await_resume() const noexcept {}
};

template <class T>
struct PromiseResult {
    std::shared_ptr<ResultState<T>> state = std::make_shared<ResultState<T>>();
    void return_value(T value) { state->value.emplace(std::move(value)); }
};

template <>
struct PromiseResult<void> {
    std::shared_ptr<ResultState<void>> state = std::make_shared<ResultState<void>>();
    void return_void() {}
};

} // namespace detail

/// An operation that runs at once up to its first wait and goes on whether or not anybody awaits it. Copies share
/// the one run. Await it, keep it or `Forget` it.
///
/// A task that is a member function of a component is cancelled with that component. Code after a `co_await` runs on
/// the main thread, unless what was awaited is `SwitchToWorker`.
template <class T = void>
class [[nodiscard]] Task {
public:
    class promise_type : public detail::PromiseResult<T> {
    public:
        template <class... Arguments>
        explicit promise_type(const Arguments&... arguments) {
            this->state->Attach(std::coroutine_handle<promise_type>::from_promise(*this),
                                detail::OwnerOf(arguments...));
        }

        Task get_return_object() { return Task(this->state); }
        std::suspend_never initial_suspend() const noexcept { return {}; }
        detail::FinalAwaiter final_suspend() const noexcept { return {}; }
        void unhandled_exception() { this->state->SetFailure(std::current_exception()); }
        detail::TaskState& State() { return *this->state; }
    };

    explicit Task(std::shared_ptr<detail::ResultState<T>> state) : state(std::move(state)) {}

    bool IsDone() const { return state->IsDone(); }
    bool IsCanceled() const { return state->IsCanceled(); }

    /// The value of a task that is done; rethrows its failure.
    T Result() const {
        if (state->Failure())
            std::rethrow_exception(state->Failure());
        if constexpr (std::is_copy_constructible_v<T>)
            return state->value.value();
        else if constexpr (!std::is_void_v<T>)
            return std::move(state->value.value());
    }

    /// Ends the task where it waits. Its destructors run, its handlers do not; awaiters get `OperationCanceled`.
    void Cancel() const { state->Cancel(); }

    /// Lets the task run on by itself; a failure goes to the scheduler's hook for unobserved failures.
    void Forget() const { state->Forget(); }

    auto operator co_await() const { return TaskAwaiter{{}, *this}; }

private:
    struct TaskAwaiter : detail::Awaiter<TaskAwaiter> {
        Task task;

        bool await_ready() const { return !detail::IsWorkerThread() && task.IsDone(); }
        void SuspendOn(detail::TaskState& waiter) const { waiter.SuspendUntilDone(task.state); }
        T await_resume() const { return task.Result(); }
    };

    std::shared_ptr<detail::ResultState<T>> state;
};

} // namespace QuillmereGames::Fernhollow::Engine

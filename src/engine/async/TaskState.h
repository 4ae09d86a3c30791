#pragma once

#include "engine/async/Mortal.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>

namespace QuillmereGames::Fernhollow::Engine::detail {

/// What a task or routine shares with whoever waits for it or is to resume it.
///
/// It needs no lock: the status and the waiters belong to the main thread, and a coroutine that suspends or ends on
/// a worker is handed back to the main thread only after the worker has let go of it.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    using Pointer = std::shared_ptr<TaskState>;

    bool IsDone() const { return done; }
    bool IsCanceled() const;
    const std::exception_ptr& Failure() const { return failure; }

    /// Ties the state to a coroutine that is about to run.
    void Attach(std::coroutine_handle<> coroutine, std::shared_ptr<Lifetime> owner);

    /// Makes `Resume` continue a nested routine, or its parent again.
    void SetInnermost(std::coroutine_handle<> coroutine) { innermost = coroutine; }
    void CancelWith(Lifetime& lifetime);

    /// Called as the coroutine suspends. `park` runs on the main thread and arranges for `Resume`.
    void Suspend(std::function<void(const Pointer&)> park);
    void SuspendUntilDone(Pointer awaited);
    void Resume();
    void ResumeOnWorker();

    /// Destroys the frame, so that no handler in it runs. A coroutine that is running ends at its next wait.
    void Cancel();

    void SetFailure(std::exception_ptr error) { failure = std::move(error); }

    /// Called as the coroutine ends, or to settle a state that has none.
    void Finish();

    /// Runs `action` on the main thread once this is done, at once if it is.
    void WhenDone(std::function<void()> action);
    void Forget();

private:
    void Park(const std::function<void(const Pointer&)>& park);
    void Complete();

    std::coroutine_handle<> frame, innermost;
    std::shared_ptr<Lifetime> owner;
    std::exception_ptr failure;
    std::vector<std::function<void()>> waiters;
    bool done = false;
    bool running = false;
    bool onWorker = false;
    bool tracked = false;
    bool cancelRequested = false;
};

/// The owner of a coroutine: the object that it is a member of, if that is a `Mortal`.
template <class First, class... Rest>
std::shared_ptr<Lifetime> OwnerOf(const First& first, const Rest&...) {
    if constexpr (std::derived_from<First, Mortal>)
        return first.Life();
    else
        return nullptr;
}

inline std::shared_ptr<Lifetime> OwnerOf() {
    return nullptr;
}

/// Base of the awaiters; `Derived::SuspendOn(TaskState&)` parks the task or routine that awaits.
template <class Derived>
struct Awaiter {
    // Not inlined, because the frame may be gone when it returns: clang before 18 can write to it after that.
    template <class Promise>
    [[gnu::noinline]] void await_suspend(std::coroutine_handle<Promise> coroutine) {
        static_cast<Derived*>(this)->SuspendOn(coroutine.promise().State());
    }
};

bool IsWorkerThread();

} // namespace QuillmereGames::Fernhollow::Engine::detail

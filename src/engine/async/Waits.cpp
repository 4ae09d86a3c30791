/*
 * Decides when a coroutine has to suspend and who resumes it, and joins several tasks into one. By
 * its kind, a suspended wait goes to the worker pool, straight back to running on the main thread,
 * or to the scheduler.
 */
#include "engine/async/Waits.h"

#include "engine/async/Scheduler.h"
#include "engine/base/Errors.h"
#include "engine/base/Services.h"

namespace QuillmereGames::Fernhollow::Engine {

bool Wait::await_ready() const {
    // On a worker every other kind suspends, even a condition that already holds, because
    // suspending is what leads back to the main thread.
    if (detail::IsWorkerThread())
        return kind == Kind::Worker;
    return kind == Kind::MainThread || (kind == Kind::Condition && condition());
}

void Wait::SuspendOn(detail::TaskState& waiter) {
    waiter.Suspend([this](const auto& parked) {
        if (kind == Kind::Worker)
            parked->ResumeOnWorker();
        else if (kind == Kind::MainThread)
            parked->Resume();
        else
            Service<Scheduler>().Park(parked, *this);
    });
}

void Wait::await_resume() const {
    if (failure)
        std::rethrow_exception(failure);
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::vector<std::exception_ptr> failures;
    for (const auto& task : tasks) {
        try {
            // The tasks are already under way, so awaiting them in turn does not run them one
            // after another.
            co_await task;
        } catch (...) {
            failures.push_back(std::current_exception());
        }
    }
    if (failures.size() == 1)
        std::rethrow_exception(failures.front());
    if (!failures.empty())
        throw AggregateError(std::move(failures));
}

Task<> CompletedTask() {
    co_return;
}

} // namespace QuillmereGames::Fernhollow::Engine

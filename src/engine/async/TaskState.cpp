/*
 * Carries a coroutine through suspension, resumption, cancellation and completion. A suspending
 * coroutine reaches `Park` on the main thread, directly or through the worker's after-job list,
 * and is there cancelled or handed to whatever will resume it. `Finish` and `Cancel` both destroy
 * the frame and lead to `Complete`, which runs the waiters.
 */
#include "engine/async/TaskState.h"

#include "engine/async/Scheduler.h"
#include "engine/base/Errors.h"
#include "engine/base/Services.h"

#include <utility>

namespace QuillmereGames::Fernhollow::Engine::detail {

bool IsWorkerThread() {
    return WorkerPool::IsWorkerThread();
}

bool TaskState::IsCanceled() const {
    if (!done || !failure)
        return false;
    // An exception pointer does not reveal its type, so the failure has to be rethrown to be
    // recognised.
    try {
        std::rethrow_exception(failure);
    } catch (const OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

void TaskState::Attach(std::coroutine_handle<> coroutine, std::shared_ptr<Lifetime> lifetime) {
    frame = innermost = coroutine;
    owner = std::move(lifetime);
    running = true;
}

void TaskState::CancelWith(Lifetime& lifetime) {
    // A lifetime whose tasks were already cancelled passes the request on, and the next `Park`
    // acts on it.
    cancelRequested |= lifetime.tasksCanceled;
    std::erase_if(lifetime.tasks, [this](const auto& entry) {
        const auto task = entry.lock();
        // Dropping its own entry as well keeps a task that registers twice from being listed
        // twice.
        return !task || task->done || task.get() == this;
    });
    lifetime.tasks.push_back(weak_from_this());
}

void TaskState::Suspend(std::function<void(const Pointer&)> park) {
    const auto self = shared_from_this();
    if (IsWorkerThread())
        WorkerPool::AfterJob([self, park = std::move(park)] { self->Park(park); });
    else
        Park(park);
}

void TaskState::SuspendUntilDone(Pointer awaited) {
    Suspend([awaited](const Pointer& parked) { awaited->WhenDone([parked] { parked->Resume(); }); });
}

void TaskState::Park(const std::function<void(const Pointer&)>& park) {
    // A cancellation may have completed the state between the worker's suspension and this posted
    // call.
    if (done)
        return;
    running = onWorker = false;
    // Registration happens at the first suspension, so a task that ends without waiting never
    // enters these lists.
    if (!std::exchange(tracked, true)) {
        if (owner)
            CancelWith(*owner);
        cancelRequested |= !Service<Scheduler>().Track(shared_from_this());
    }
    if (cancelRequested)
        Cancel();
    else
        park(shared_from_this());
}

void TaskState::Resume() {
    // While an owner or the whole game is ending, one task's cancellation must not wake its doomed neighbours.
    if (!frame || (owner && owner->tasksCanceled) || Service<Scheduler>().IsStopping())
        return;
    // The coroutine may end during the call and release the last other reference to this state.
    const auto self = shared_from_this();
    running = true;
    innermost.resume();
}

void TaskState::ResumeOnWorker() {
    onWorker = true;
    Service<Scheduler>().Workers().Add([self = shared_from_this()] { self->innermost.resume(); });
}

void TaskState::Cancel() {
    if (done)
        return;
    cancelRequested = true;
    // A frame cannot be destroyed while its code executes; the recorded request takes effect in
    // `Park`.
    if (running)
        return;
    const auto self = shared_from_this();
    // Waits until no worker is inside the frame. The job may have ended the coroutine by then,
    // which is why `frame` is tested again below.
    if (onWorker)
        Service<Scheduler>().Workers().RunToIdle();
    if (frame)
        std::exchange(frame, {}).destroy();
    failure = std::make_exception_ptr(OperationCanceled());
    Complete();
}

void TaskState::Finish() {
    const auto self = shared_from_this();
    if (frame)
        std::exchange(frame, {}).destroy();
    if (IsWorkerThread())
        WorkerPool::AfterJob([self] { self->Complete(); });
    else
        Complete();
}

void TaskState::Complete() {
    done = true;
    // The list is emptied, so a second call, such as one that a worker posted before a
    // cancellation, wakes nobody twice.
    for (const auto& waiter : std::exchange(waiters, {}))
        waiter();
}

void TaskState::WhenDone(std::function<void()> action) {
    if (IsWorkerThread())
        WorkerPool::AfterJob([self = shared_from_this(), action = std::move(action)] { self->WhenDone(action); });
    else if (done)
        action();
    else
        waiters.push_back(std::move(action));
}

void TaskState::Forget() {
    // Captures a bare pointer, because a shared one in the state's own waiter list would form a
    // cycle.
    WhenDone([this] {
        if (failure && !IsCanceled())
            Scheduler::ReportUnobserved(failure);
    });
}

} // namespace QuillmereGames::Fernhollow::Engine::detail

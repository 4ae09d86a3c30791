#pragma once

#include "engine/async/Waits.h"
#include "engine/async/WorkerPool.h"

namespace QuillmereGames::Fernhollow::Engine {

/// Resumes waiting tasks and routines once per frame, in the order in which they began to wait.
class Scheduler {
public:
    explicit Scheduler(bool lockstepWorkers);

    static bool IsMainThread() { return !WorkerPool::IsWorkerThread(); }

    /// From any thread: runs `action` on the main thread at the next per-frame update.
    static void Post(std::function<void()> action);

    /// Logs the failure of a forgotten task.
    static void ReportUnobserved(const std::exception_ptr& failure);

    void Update();
    void EndFrame();

    /// Lets worker jobs and posted actions, and those that follow from them, finish without any frame passing.
    void Settle();

    /// Cancels every task; one started afterwards ends at its first wait.
    void Stop();
    bool IsStopping() const { return stopping; }

    WorkerPool& Workers() { return workers; }

    /// Remembers a suspended task for `Stop`; false when it is too late for that.
    bool Track(const detail::TaskState::Pointer& task);
    void Park(detail::TaskState::Pointer task, Wait& wait);

private:
    struct Parked {
        detail::TaskState::Pointer task;
        Wait* wait; ///< Lives in the task's frame.
        std::uint64_t frame;
        double due;
    };

    static bool IsOver(const Parked& parked);
    static void ResumeWhereOver(std::vector<Parked>& list);

    std::vector<Parked> waiting, waitingForEndOfFrame;
    std::vector<std::weak_ptr<detail::TaskState>> tasks;
    bool stopping = false;
    WorkerPool workers;
};

} // namespace QuillmereGames::Fernhollow::Engine

#pragma once

#include "engine/async/Task.h"

namespace QuillmereGames::Fernhollow::Engine {

/// Something a task or routine can wait for, tested once per frame. Make one with the functions below.
class [[nodiscard]] Wait : public detail::Awaiter<Wait> {
public:
    enum class Kind { Condition, GameTime, RealTime, NextFrame, EndOfFrame, MainThread, Worker };

    explicit Wait(Kind kind, double seconds = 0, std::function<bool()> condition = {})
        : kind(kind), seconds(seconds), condition(std::move(condition)) {}

    bool await_ready() const;
    void SuspendOn(detail::TaskState& waiter);
    void await_resume() const;

private:
    friend class Scheduler;

    Kind kind;
    double seconds;
    std::function<bool()> condition;
    std::exception_ptr failure;
};

/// Waits for seconds of game time, which the time scale stretches.
inline Wait Delay(double seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}

/// Waits for seconds of unscaled frame time.
inline Wait DelayRealtime(double seconds) {
    return Wait(Wait::Kind::RealTime, seconds);
}

/// Does not yield when the condition already holds. What the condition throws reaches the waiter.
inline Wait WaitUntil(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

inline Wait NextFrame() {
    return Wait(Wait::Kind::NextFrame);
}

inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

/// Does not yield on the main thread.
inline Wait SwitchToMainThread() {
    return Wait(Wait::Kind::MainThread);
}

/// The task goes on on a worker until its next `co_await` or its end.
inline Wait SwitchToWorker() {
    return Wait(Wait::Kind::Worker);
}

/// Runs `job` on a worker. The job may outlive its caller, so it must own what it uses.
template <class Job>
Task<std::invoke_result_t<Job>> RunOnWorker(Job job) {
    co_await SwitchToWorker();
    co_return job();
}

/// Waits for every task, then throws the one failure or an `AggregateError` of several.
Task<> WhenAll(std::vector<Task<>> tasks);

/// A task that is already done.
Task<> CompletedTask();

} // namespace QuillmereGames::Fernhollow::Engine

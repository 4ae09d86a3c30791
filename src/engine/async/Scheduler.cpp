/*
 * Drives suspended coroutines from the frame loop. `Park` files a wait with its starting frame and
 * due time, `Update` pumps the worker mailbox and then resumes the waits that are over, and
 * `EndFrame` does the same for the end-of-frame list. `Stop` lets outstanding work settle before
 * it cancels the remaining tasks.
 */
#include "engine/async/Scheduler.h"

#include "engine/async/Time.h"
#include "engine/base/Log.h"

#include <utility>

namespace QuillmereGames::Fernhollow::Engine {

namespace {
/// Thirty frames of 1/60 s make half a second however their sum is rounded.
constexpr double TIME_TOLERANCE = 1e-6;

/// Keeps a chain of jobs that never ends from holding up a quit.
constexpr int MOST_SETTLING_ROUNDS = 100;
} // namespace

Scheduler::Scheduler(bool lockstepWorkers) : workers(lockstepWorkers) {}

void Scheduler::Post(std::function<void()> action) {
    Service<Scheduler>().workers.Post(std::move(action));
}

void Scheduler::ReportUnobserved(const std::exception_ptr& failure) {
    Guarded([&] { Log::Exception(failure); });
}

void Scheduler::Update() {
    workers.Pump();
    ResumeWhereOver(waiting);
}

void Scheduler::EndFrame() {
    ResumeWhereOver(waitingForEndOfFrame);
}

void Scheduler::Settle() {
    for (int round = 0; round < MOST_SETTLING_ROUNDS; ++round) {
        workers.RunToIdle();
        if (!workers.Pump())
            return;
    }
}

void Scheduler::Stop() {
    // Set before settling, so that `Resume` does nothing and `Track` turns new tasks away while
    // the last jobs finish.
    stopping = true;
    Settle();
    for (const auto& entry : std::exchange(tasks, {}))
        if (const auto task = entry.lock())
            task->Cancel();
    waiting.clear();
    waitingForEndOfFrame.clear();
}

bool Scheduler::Track(const detail::TaskState::Pointer& task) {
    // Expired entries are swept out only when the vector is full, which can spare it a
    // reallocation.
    if (tasks.size() == tasks.capacity())
        std::erase_if(tasks, [](const auto& entry) { return entry.expired(); });
    tasks.push_back(task);
    return !stopping;
}

void Scheduler::Park(detail::TaskState::Pointer task, Wait& wait) {
    const double now = wait.kind == Wait::Kind::RealTime ? Time::UnscaledNow() : Time::Now();
    auto& list = wait.kind == Wait::Kind::EndOfFrame ? waitingForEndOfFrame : waiting;
    // A `Delay(0.5)` begun at 2.0 is due at 2.499999, so a clock whose sum lands a hair under 2.5
    // still ends it in that frame.
    list.push_back({std::move(task), &wait, Time::Frame(), now + wait.seconds - TIME_TOLERANCE});
}

bool Scheduler::IsOver(const Parked& parked) {
    // Even a delay of zero seconds needs a later frame than the one it was parked in.
    const bool frameHasPassed = Time::Frame() > parked.frame;
    switch (parked.wait->kind) {
    case Wait::Kind::GameTime:
        return frameHasPassed && Time::Now() >= parked.due;
    case Wait::Kind::RealTime:
        return frameHasPassed && Time::UnscaledNow() >= parked.due;
    case Wait::Kind::NextFrame:
        return frameHasPassed;
    case Wait::Kind::Condition:
        try {
            return parked.wait->condition();
        } catch (...) {
            // Counts as over, so that the coroutine resumes and `Wait::await_resume` rethrows this
            // inside it.
            parked.wait->failure = std::current_exception();
            return true;
        }
    default:
        return true;
    }
}

void Scheduler::ResumeWhereOver(std::vector<Parked>& list) {
    // What is parked meanwhile joins the end of the list and has its turn in the next frame.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        // Entries are reached by index, and `IsOver` gets a copy, because a condition or a resumed
        // coroutine may park something and reallocate the list. Finished entries are only emptied
        // here, which keeps the indices valid until the sweep below.
        if (list[i].task->IsDone())
            list[i].task = nullptr;
        else if (IsOver(Parked(list[i])))
            std::exchange(list[i].task, nullptr)->Resume();
    }
    std::erase_if(list, [](const Parked& parked) { return !parked.task; });
}

} // namespace QuillmereGames::Fernhollow::Engine

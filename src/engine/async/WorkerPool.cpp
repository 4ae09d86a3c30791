/*
 * Runs jobs on threads started on demand and carries their follow-ups to the main thread. Added
 * jobs sit in `held` until they are released into `queued`; a worker takes them from there and
 * moves what the job left through `AfterJob` into `posted`, which `Pump` runs.
 */
#include "engine/async/WorkerPool.h"

#include "engine/base/Log.h"

#include <utility>

namespace QuillmereGames::Fernhollow::Engine {

namespace {
constexpr size_t CONCURRENT_THREADS = 3;

// Points to the worker's own list while its loop runs and is null on other threads, which is how
// `IsWorkerThread` tells them apart.
thread_local std::vector<WorkerPool::Job>* afterCurrentJob = nullptr;
} // namespace

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    changed.notify_all();
    for (auto& thread : threads)
        thread.join();
}

bool WorkerPool::IsWorkerThread() {
    return afterCurrentJob != nullptr;
}

void WorkerPool::AfterJob(Job action) {
    afterCurrentJob->push_back(std::move(action));
}

void WorkerPool::Post(Job action) {
    const std::lock_guard lock(mutex);
    posted.push_back(std::move(action));
}

void WorkerPool::Start(Job job) {
    if (lockstep)
        return Add(std::move(job));
    std::vector<Job> one;
    one.push_back(std::move(job));
    Queue(std::move(one));
}

bool WorkerPool::Pump() {
    const bool hadJobs = !held.empty();
    if (hadJobs && lockstep)
        RunToIdle();
    else if (hadJobs)
        Release();

    std::vector<Job> actions;
    {
        const std::lock_guard lock(mutex);
        // Taken out under the lock but run without it, so an action can post another, which then
        // waits for the next pump.
        actions.swap(posted);
    }
    for (const auto& action : actions)
        Guarded(action);
    return hadJobs || !actions.empty();
}

void WorkerPool::RunToIdle() {
    Release();
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return unfinished == 0; });
}

void WorkerPool::Release() {
    Queue(std::exchange(held, {}));
}

void WorkerPool::Queue(std::vector<Job> jobs) {
    const std::lock_guard lock(mutex);
    unfinished += jobs.size();
    for (auto& job : jobs)
        queued.push_back(std::move(job));
    // With five unfinished jobs and no threads yet, this starts three, or one in lockstep.
    while (threads.size() < std::min(unfinished, lockstep ? 1 : CONCURRENT_THREADS))
        threads.emplace_back(&WorkerPool::Work, this);
    changed.notify_all();
}

void WorkerPool::Work() {
    std::vector<Job> after;
    afterCurrentJob = &after;

    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return closing || !queued.empty(); });
        // Closing ends a worker only once the queue is empty, so queued jobs still run before the
        // destructor has joined the threads.
        if (queued.empty())
            break;
        Job job = std::move(queued.front());
        queued.pop_front();

        lock.unlock();
        Guarded(job);
        // Releases what the job captured before its follow-ups can reach the main thread, and
        // without holding the lock.
        job = nullptr;
        lock.lock();

        // Posted before the count drops, so that whoever `RunToIdle` lets go on finds the
        // follow-ups in the mailbox.
        for (auto& action : std::exchange(after, {}))
            posted.push_back(std::move(action));
        --unfinished;
        changed.notify_all();
    }
    afterCurrentJob = nullptr;
}

} // namespace QuillmereGames::Fernhollow::Engine

#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace QuillmereGames::Fernhollow::Engine {

/// The worker threads, and the mailbox through which they reach the main thread.
///
/// In lockstep, jobs run one after another at a fixed point of the frame while the main thread waits, so that a run
/// repeats exactly. Otherwise they run beside the game.
class WorkerPool {
public:
    using Job = std::function<void()>;

    explicit WorkerPool(bool lockstep) : lockstep(lockstep) {}
    ~WorkerPool();

    static bool IsWorkerThread();

    /// From a job: runs `action` on the main thread, but only after the job has returned.
    static void AfterJob(Job action);

    /// From the main thread: the job starts at the next `Pump`.
    void Add(Job job) { held.push_back(std::move(job)); }

    /// From the main thread: the job starts at once, even while no frames are drawn, and in lockstep at the next
    /// `Pump`.
    void Start(Job job);

    /// From any thread: runs `action` on the main thread at the next `Pump`.
    void Post(Job action);

    /// Starts the added jobs and runs what was posted. Gives whether there was anything to do.
    bool Pump();

    /// Starts the added jobs and blocks until no job is left.
    void RunToIdle();

private:
    void Release();
    void Queue(std::vector<Job> jobs);
    void Work();

    const bool lockstep;
    std::vector<Job> held;
    std::vector<std::thread> threads;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> queued;
    std::vector<Job> posted;
    size_t unfinished = 0;
    bool closing = false;
};

} // namespace QuillmereGames::Fernhollow::Engine

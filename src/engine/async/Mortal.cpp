/*
 * Ends an object's coroutines through its shared lifetime record.
 */
#include "engine/async/Mortal.h"

#include "engine/async/TaskState.h"

#include <utility>

namespace QuillmereGames::Fernhollow::Engine {

void Mortal::CancelTasks() {
    // Set first, so that a task awaiting a cancelled neighbour is not resumed before its own
    // cancellation.
    life->tasksCanceled = true;
    for (const auto& entry : std::exchange(life->tasks, {}))
        if (const auto task = entry.lock())
            task->Cancel();
}

void Mortal::EndLife() {
    CancelTasks();
    life->ended = true;
}

} // namespace QuillmereGames::Fernhollow::Engine

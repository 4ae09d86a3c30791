/*
 * Passes each line to the listeners of the game's log while holding its mutex.
 */
#include "engine/base/Log.h"

#include "engine/base/Errors.h"
#include "engine/base/Services.h"

#include <cstdio>

namespace QuillmereGames::Fernhollow::Engine {

void Log::Exception(const std::exception_ptr& error) {
    Write({LogLevel::Exception, MessageOf(error), StackTraceOf(error)});
}

void Log::Write(const LogLine& line) {
    Log* log = FindService<Log>();
    if (!log) {
        std::fprintf(stderr, "%s\n", line.text.c_str());
        return;
    }
    const std::lock_guard lock(log->mutex);
    // A listener may add or remove listeners, since the mutex is recursive and the loop runs over
    // a copy. One removed during the loop still gets this line.
    const auto snapshot = log->listeners;
    for (const auto& [id, listener] : snapshot)
        listener(line);
}

int Log::AddListener(Listener listener) {
    const std::lock_guard lock(mutex);
    listeners.emplace(++nextId, std::move(listener));
    return nextId;
}

void Log::RemoveListener(int id) {
    const std::lock_guard lock(mutex);
    listeners.erase(id);
}

} // namespace QuillmereGames::Fernhollow::Engine

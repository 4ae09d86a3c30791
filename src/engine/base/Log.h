#pragma once

#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace QuillmereGames::Fernhollow::Engine {

enum class LogLevel { Info, Warning, Error, Assert, Exception };

struct LogLine {
    LogLevel level;
    std::string text;
    std::string stackTrace;
};

/// The engine's log. Any thread may write; listeners run on the thread that wrote, one line at a time.
class Log {
public:
    using Listener = std::function<void(const LogLine&)>;

    static void Info(std::string text) { Write({LogLevel::Info, std::move(text)}); }
    static void Warning(std::string text) { Write({LogLevel::Warning, std::move(text)}); }
    static void Error(std::string text) { Write({LogLevel::Error, std::move(text)}); }
    static void Exception(const std::exception_ptr& error);

    /// With no game running, the line goes to standard error.
    static void Write(const LogLine& line);

    /// Gives the number to pass to `RemoveListener`.
    int AddListener(Listener listener);

    /// Once this returns, the listener is not running on any other thread.
    void RemoveListener(int id);

private:
    std::recursive_mutex mutex;
    std::map<int, Listener> listeners;
    int nextId = 0;
};

/// Runs `action` and logs what it throws, so that one failing hook or callback does not stop the rest.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

/// Runs an action when the scope is left in any way, a cancelled task included.
template <class Action>
class [[nodiscard]] Finally {
public:
    explicit Finally(Action action) : action(std::move(action)) {}
    ~Finally() { Guarded(action); }
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;

private:
    Action action;
};

} // namespace QuillmereGames::Fernhollow::Engine

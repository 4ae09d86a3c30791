#pragma once

#include <exception>
#include <optional>
#include <string>

namespace QuillmereGames::Fernhollow {

/// Writes to the engine's log from any thread, always on the main thread: at once when called there, else at the
/// next per-frame update. It never delays or fails its caller.
class Logger {
public:
    static void LogOnMainThread(std::string message);
    static void LogWarningOnMainThread(std::string message);

    /// An error line of the message followed by the failure and its origin. In a handler, pass
    /// `std::current_exception()`.
    static void LogExceptionOnMainThread(std::exception_ptr error, std::optional<std::string> message = {});
    static void LogExceptionOnMainThread(std::string message);
};

} // namespace QuillmereGames::Fernhollow

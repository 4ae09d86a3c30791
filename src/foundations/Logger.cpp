/*
 * Turns messages and failures into text on the calling thread, then hands the text to a coroutine
 * that moves to the main thread before it touches the engine's log. The public methods differ in
 * the level they pass on, and they forget the task, so no caller waits for the write.
 */
#include "foundations/Logger.h"

#include "engine/async/Waits.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace QuillmereGames::Fernhollow {

namespace {

// Takes the text by value: the coroutine can still be waiting for the main thread when the
// caller's string is gone.
Engine::Task<> Write(Engine::LogLevel level, std::string text) {
    co_await Engine::SwitchToMainThread();
    Engine::Log::Write({level, std::move(text)});
}

std::string Describe(const std::exception_ptr& error) {
    return Engine::MessageOf(error) + " \n " + Engine::StackTraceOf(error);
}

// Rethrows the error to learn its type, so `error` must not be null; the caller tests that first.
std::string ErrorLine(const std::exception_ptr& error, const std::optional<std::string>& message) {
    try {
        std::rethrow_exception(error);
    } catch (const Engine::AggregateError& aggregate) {
        std::string line = message.value_or("");
        for (const auto& inner : aggregate.Flatten())
            line += Describe(inner) + "\n";
        return line;
    } catch (...) {
        return message ? *message + " " + Describe(error) : Describe(error);
    }
}

} // namespace

void Logger::LogOnMainThread(std::string message) {
    Write(Engine::LogLevel::Info, std::move(message)).Forget();
}

void Logger::LogWarningOnMainThread(std::string message) {
    Write(Engine::LogLevel::Warning, std::move(message)).Forget();
}

void Logger::LogExceptionOnMainThread(std::exception_ptr error, std::optional<std::string> message) {
    if (error || message)
        LogExceptionOnMainThread(error ? ErrorLine(error, message) : *message);
}

void Logger::LogExceptionOnMainThread(std::string message) {
    Write(Engine::LogLevel::Error, std::move(message)).Forget();
}

} // namespace QuillmereGames::Fernhollow

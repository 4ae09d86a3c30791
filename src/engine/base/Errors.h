#pragma once

#include <exception>
#include <source_location>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuillmereGames::Fernhollow::Engine {

/// Base of the game's own exceptions. It remembers where it was thrown, which is what the log shows as its stack
/// trace: with coroutines the machine's stack says little more than "the scheduler".
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, std::source_location origin = std::source_location::current())
        : std::runtime_error(message), origin(origin) {}

    std::string StackTrace() const;

private:
    std::source_location origin;
};

// clang-format off
struct ArgumentError : Error { using Error::Error; };
struct DivideByZeroError : Error { using Error::Error; };
struct FormatError : Error { using Error::Error; };
struct InvalidOperationError : Error { using Error::Error; };
struct NullReferenceError : Error { using Error::Error; };
struct OverflowError : Error { using Error::Error; };
// clang-format on

/// What awaiting a cancelled task throws. It is never reported as an unobserved failure.
struct OperationCanceled : Error {
    explicit OperationCanceled(std::source_location origin = std::source_location::current())
        : Error("The operation was canceled.", origin) {}
};

/// Several failures at once, as from `WhenAll`.
class AggregateError : public Error {
public:
    explicit AggregateError(std::vector<std::exception_ptr> failures,
                            std::source_location origin = std::source_location::current());

    /// The failures in order, with nested aggregates replaced by their own.
    std::vector<std::exception_ptr> Flatten() const;

private:
    std::vector<std::exception_ptr> failures;
};

std::string MessageOf(const std::exception_ptr& error);

/// Enough of a text from outside to recognise it in an error, however long it is: its first `shown` bytes, cut
/// between letters, and the length of the whole.
std::string Excerpt(std::string_view text, std::size_t shown = 40);

/// Empty for an exception that is not an `Error`.
std::string StackTraceOf(const std::exception& error);
std::string StackTraceOf(const std::exception_ptr& error);

} // namespace QuillmereGames::Fernhollow::Engine

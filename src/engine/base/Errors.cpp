/*
 * Reads messages, origins and nested failures out of exceptions that are held by pointer. A held
 * exception shows its type only when rethrown, so these functions throw and catch it on the spot;
 * the pointer must not be null.
 */
#include "engine/base/Errors.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::Engine {

std::string Error::StackTrace() const {
    std::string_view file = origin.file_name();
    // With no slash, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    file.remove_prefix(file.rfind('/') + 1);
    return fmt::format("at {}:{}", file, origin.line());
}

AggregateError::AggregateError(std::vector<std::exception_ptr> failures, std::source_location origin)
    : Error("One or more errors occurred.", origin), failures(std::move(failures)) {}

std::vector<std::exception_ptr> AggregateError::Flatten() const {
    std::vector<std::exception_ptr> flat;
    for (const auto& failure : failures) {
        try {
            std::rethrow_exception(failure);
        } catch (const AggregateError& nested) {
            // The recursion puts nested failures where their aggregate stood, so the order holds.
            const auto inner = nested.Flatten();
            flat.insert(flat.end(), inner.begin(), inner.end());
        } catch (...) {
            flat.push_back(failure);
        }
    }
    return flat;
}

std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}

std::string Excerpt(std::string_view text, std::size_t shown) {
    if (text.size() <= shown)
        return std::string(text);
    // This is the first byte left out, and it exists because the text is longer than `shown`. If a
    // two-byte letter fills bytes 39 and 40, a limit of 40 moves back to 39 and drops the letter
    // whole.
    std::size_t end = shown;
    // A cut in the middle of a letter would leave a text that is no longer UTF-8.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return fmt::format("{}... ({} characters)", text.substr(0, end), text.size());
}

std::string StackTraceOf(const std::exception& error) {
    const auto* own = dynamic_cast<const Error*>(&error);
    return own ? own->StackTrace() : std::string();
}

std::string StackTraceOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return StackTraceOf(e);
    } catch (...) {
        return {};
    }
}

} // namespace QuillmereGames::Fernhollow::Engine

#include "engine/base/Errors.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::Engine {

std::string Error::StackTrace() const {
    std::string_view file = origin.file_name();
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

#pragma once

#include "engine/async/Task.h"
#include "foundations/JsonForms.h"
#include "services/database/DatabaseSettings.h"

#include <functional>

namespace QuillmereGames::Fernhollow::Data {
class CacheManager;
}

namespace QuillmereGames::Fernhollow::Database {

/// The failure of fetching a node that does not exist, as opposed to one that could not be reached or read.
struct MissingNodeError : Engine::Error {
    using Error::Error;
};

/// Cached as plain text (`True`, `12`, a text without quotes), where any other type is cached as JSON.
template <class T>
concept Primitive = std::same_as<T, bool> || std::same_as<T, std::int16_t> || std::same_as<T, std::int32_t> ||
                    std::same_as<T, std::int64_t> || std::floating_point<T> || std::same_as<T, Engine::Decimal> ||
                    std::same_as<T, std::string>;

/// The cloud database as the game uses it: nodes read into and written from any type with a `JsonForm`, through a cache
/// on this device. Requests may start on any thread.
class IDatabase {
public:
    virtual ~IDatabase() = default;

    /// Gives `defaultValue` on any failure, and logs nothing.
    template <class T>
    Engine::Task<T> Fetch(DatabaseSettings settings, T defaultValue) {
        try {
            co_return co_await FetchQuietly<T>(settings);
        } catch (...) {
            co_return defaultValue;
        }
    }

    /// Logs a failure and passes it on.
    template <class T>
    Engine::Task<T> Fetch(DatabaseSettings settings) {
        try {
            co_return co_await FetchQuietly<T>(settings);
        } catch (...) {
            LogFetchError(settings.DatabasePath, std::current_exception());
            throw;
        }
    }

    /// Passes a failure on without logging it, for callers to whom a missing node is no error.
    template <class T>
    Engine::Task<T> FetchQuietly(DatabaseSettings settings) {
        const auto result = std::make_shared<std::optional<T>>();
        const Reader reader = [result](const Json& json) { result->emplace(FromJson<T>(json)); };
        co_await InternalFetch(std::move(settings), FormOf<T>(), reader);
        co_return std::move(**result);
    }

    /// Writes the cloud and then the cache. Logs a failure and passes it on.
    template <class T>
    Engine::Task<> Set(const T& data, DatabaseSettings settings) {
        return InternalSet(ToJson(data), FormOf<T>(), std::move(settings));
    }

    /// Removes the node and then its cached copy. A failure is logged and gives false.
    virtual Engine::Task<bool> Delete(DatabaseSettings settings) = 0;

    virtual Data::CacheManager& Cache() = 0;

    static void LogFetchError(const std::string& path, const std::exception_ptr& error);

protected:
    enum class Form { Document, Boolean, Number, Text };
    using Reader = std::function<void(const Json&)>;

    virtual Engine::Task<> InternalFetch(DatabaseSettings settings, Form form, Reader read) = 0;
    virtual Engine::Task<> InternalSet(Json value, Form form, DatabaseSettings settings) = 0;

    /// The failure's kind and message.
    static std::string Describe(const std::exception_ptr& error);

private:
    template <class T>
    static constexpr Form FormOf() {
        if (std::same_as<T, bool>)
            return Form::Boolean;
        if (std::same_as<T, std::string>)
            return Form::Text;
        return Primitive<T> ? Form::Number : Form::Document;
    }
};

} // namespace QuillmereGames::Fernhollow::Database

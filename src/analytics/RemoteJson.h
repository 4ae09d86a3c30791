#pragma once

#include "analytics/RemoteConfig.h"
#include "engine/scene/EnumNames.h"
#include "foundations/JsonForms.h"

#include <span>

namespace QuillmereGames::Fernhollow::Database {

// Lets `RemoteConfig::Fetch` read values that are written in JSON. For source files only, like JsonForms.h.

namespace detail {

/// The position of the name whose snake_case form the JSON string is. Anything else is a `FormatError`.
int FindSnakeCaseName(const Json& json, std::span<const std::string_view> names);

/// Reads as `FromJson` does, except that an enumerator, alone or in a list, goes by its name in snake_case.
template <class T>
struct RemoteForm {
    static T Read(const Json& json) {
        if constexpr (std::is_enum_v<T>)
            return static_cast<T>(FindSnakeCaseName(json, Engine::ENUM_NAMES<T>));
        else
            return FromJson<T>(json);
    }
};

template <class T>
struct RemoteForm<std::vector<T>> {
    static std::vector<T> Read(const Json& json) {
        std::vector<T> list;
        for (const Json& element : FromJson<std::vector<Json>>(json))
            list.push_back(RemoteForm<T>::Read(element));
        return list;
    }
};

template <class T>
struct RemoteForm<std::optional<T>> {
    static std::optional<T> Read(const Json& json) {
        return json.is_null() ? std::nullopt : std::optional(RemoteForm<T>::Read(json));
    }
};

} // namespace detail

/// A blank text gives an empty `T`; read a `std::optional` to tell it from an empty list.
template <class T>
T RemoteConfig::FetchJson(const std::string& key) const {
    const std::string text = Text(key);
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        return T();
    return detail::RemoteForm<T>::Read(JsonText::Parse(text));
}

} // namespace QuillmereGames::Fernhollow::Database

/*
 * Converts values to and from JSON by choosing a `JsonForm` for their type at compile time.
 * `ToJson` and `FromJson` are the way in, and the forms of lists, dictionaries, pointers and
 * records call them again for their parts, so these types can be nested. A class without a
 * specialization gets the record form at the end, which runs its one `JsonMembers` list with a
 * `MemberWriter` or a `MemberReader`. Failed checks throw from `ExpectJson`, and the reader puts
 * the member's name in front as the error passes.
 */
#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Errors.h"
#include "foundations/BigNumber.h"
#include "foundations/Json.h"
#include "foundations/OrderedMap.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>

namespace QuillmereGames::Fernhollow {

template <class T>
Json ToJson(const T& value) {
    return JsonForm<T>::Write(value);
}

/// A value of the wrong shape is an `Engine::Error`.
template <class T>
T FromJson(const Json& json) {
    return JsonForm<T>::Read(json);
}

namespace detail {

void ExpectJson(bool holds, const char* expected, const Json& found);
// The reference points into `json`, so it lasts no longer than that value does.
const std::string& JsonString(const Json& json);
Engine::Decimal JsonDecimal(const Json& json);
double JsonDouble(const Json& json);
std::int64_t JsonInteger(const Json& json, std::int64_t least, std::int64_t most);

struct MemberWriter {
    Json& object;

    // The fallback matters only for reading; it is accepted here so that one `JsonMembers` list
    // serves both directions.
    void operator()(const char* name, const auto& value, const auto&... /*fallback*/) const {
        object[name] = ToJson(value);
    }
};

struct MemberReader {
    const Json& object;

    // `T` is deduced from the member alone, so a fallback of another type, such as 1 for a
    // `BigNumber`, is converted to it.
    template <class T>
    void operator()(const char* name, T& value, std::type_identity_t<T> fallback = T()) const {
        const auto found = object.find(name);
        try {
            // Only a missing member takes the fallback. One that is present goes to its form even
            // when it is null, and the form decides whether null will do.
            value = found == object.end() ? std::move(fallback) : FromJson<T>(*found);
        } catch (const Engine::Error& error) {
            // Each level adds its own name, so an error deep inside reads like "outer: inner:
            // Expected a string, found 5".
            throw Engine::FormatError(name + std::string(": ") + error.what());
        }
    }

    // `const T&&` binds to temporaries only, so a computed member such as `self.End()` lands here,
    // while a field goes to the overload above.
    template <class T>
    void operator()(const char* /*name*/, const T&& /*computed*/) const {}
};

// For types with a `ToString` and a static `Parse`. Only a JSON string is read; a bare number or
// null is an error.
template <class T>
struct TextForm {
    static Json Write(const T& value) { return value.ToString(); }
    static T Read(const Json& json) { return T::Parse(JsonString(json)); }
};

} // namespace detail

/// An amount as a string of plain digits, with at most two decimals.
struct PreciseBigNumberConverter : detail::TextForm<BigNumber> {};

/// A dictionary as an array of objects with the members "Key" and "Value".
template <class Map, class Key, class Value>
struct DictionaryConverter {
    static Json Write(const Map& map) {
        Json entries = Json::array();
        // Each inner pair starts with a string, which makes the library build an object from the
        // braces instead of an array.
        for (const auto& [key, value] : map)
            entries.push_back(Json{{"Key", ToJson(key)}, {"Value", ToJson(value)}});
        return entries;
    }

    static Map Read(const Json& json) {
        detail::ExpectJson(json.is_array() || json.is_null(), "an array of entries", json);
        std::vector<std::pair<Key, Value>> entries;
        // A null has no elements, so it gives an empty map. Elements that are not objects are
        // passed over.
        for (const Json& entry : json)
            if (entry.is_object())
                entries.push_back(ReadEntry(entry));
        // This has to come before the entries are moved from, and before a `std::map` would
        // quietly drop the repeats.
        RequireDistinctKeys(entries);
        return Map(std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
    }

private:
    static std::pair<Key, Value> ReadEntry(const Json& entry) {
        // Further members are tolerated if they are plain: a "Note" with a text passes, one with
        // an array or an object is refused.
        for (const auto& member : entry.items())
            if (member.key() != "Key" && member.key() != "Value")
                detail::ExpectJson(!member.value().is_structured(), "a plain value", member.value());
        // `contains` has to come first, since a constant object must not be indexed by a key that
        // it lacks.
        detail::ExpectJson(entry.contains("Key") && !entry["Key"].is_null(), "an entry with a key", entry);
        std::pair<Key, Value> read{FromJson<Key>(entry["Key"]), Value()};
        // Through the reader, a missing "Value" becomes a default one, and an error in it is
        // prefixed with "Value: ".
        detail::MemberReader{entry}("Value", read.second);
        return read;
    }

    /// Sorting finds a repeat in n log n steps, where looking up each key in an `OrderedMap` would take n².
    static void RequireDistinctKeys(const std::vector<std::pair<Key, Value>>& entries) {
        // Sorting pointers leaves the entries in the order of the text, which an ordered map must
        // keep, and copies no keys.
        std::vector<const Key*> keys;
        keys.reserve(entries.size());
        for (const auto& entry : entries)
            keys.push_back(&entry.first);
        const auto key = [](const Key* found) -> const Key& { return *found; };
        std::ranges::sort(keys, {}, key);
        // Equal keys are neighbours once sorted, so one pass finds a repeat.
        if (const auto repeat = std::ranges::adjacent_find(keys, {}, key); repeat != keys.end())
            detail::ExpectJson(false, "a key that is not repeated", ToJson(**repeat));
    }
};

template <>
struct JsonForm<BigNumber> : PreciseBigNumberConverter {};
template <>
struct JsonForm<Engine::DateTime> : detail::TextForm<Engine::DateTime> {};
template <>
struct JsonForm<Engine::TimeSpan> : detail::TextForm<Engine::TimeSpan> {};
template <class Key, class Value>
struct JsonForm<OrderedMap<Key, Value>> : DictionaryConverter<OrderedMap<Key, Value>, Key, Value> {};
template <class Key, class Value>
struct JsonForm<std::map<Key, Value>> : DictionaryConverter<std::map<Key, Value>, Key, Value> {};

template <>
struct JsonForm<Json> {
    static Json Write(const Json& json) { return json; }
    static Json Read(const Json& json) { return json; }
};

// This full specialization wins over the one for integers, which would otherwise take `bool` too
// and read it from numbers.
template <>
struct JsonForm<bool> {
    static Json Write(bool value) { return value; }
    static bool Read(const Json& json);
};

/// Null reads as the empty text.
template <>
struct JsonForm<std::string> {
    static Json Write(const std::string& text) { return text; }
    static std::string Read(const Json& json) { return json.is_null() ? "" : detail::JsonString(json); }
};

template <>
struct JsonForm<Engine::Decimal> {
    static Json Write(const Engine::Decimal& number) { return JsonText::Number(number.ToString()); }
    static Engine::Decimal Read(const Json& json) { return detail::JsonDecimal(json); }
};

/// A number beyond the type's range is a `FormatError`: the game never writes one, and the nearest that fits would be
/// taken as real.
template <std::integral T>
struct JsonForm<T> {
    static Json Write(T number) { return number; }
    static T Read(const Json& json) {
        // `JsonInteger` takes signed bounds, so the most for an unsigned 64-bit type is held to
        // `INT64_MAX`; an `int` keeps its own 2147483647.
        constexpr auto MOST = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        return static_cast<T>(detail::JsonInteger(json, std::numeric_limits<T>::min(), MOST));
    }
};

template <std::floating_point T>
struct JsonForm<T> {
    // By way of `Decimal` a double keeps 15 significant digits, so 0.30000000000000004 is written
    // as 0.3.
    static Json Write(T number) { return ToJson(Engine::Decimal(number)); }
    static T Read(const Json& json) { return static_cast<T>(detail::JsonDouble(json)); }
};

template <class T>
    requires std::is_enum_v<T>
struct JsonForm<T> {
    // Enumerators are stored by number, so renumbering them changes the meaning of data already
    // written.
    static Json Write(T value) { return static_cast<int>(value); }
    static T Read(const Json& json) { return static_cast<T>(FromJson<int>(json)); }
};

/// Null reads as an empty list.
template <class T>
struct JsonForm<std::vector<T>> {
    static Json Write(const std::vector<T>& list) {
        Json array = Json::array();
        for (const T& element : list)
            array.push_back(ToJson(element));
        return array;
    }
    static std::vector<T> Read(const Json& json) {
        detail::ExpectJson(json.is_array() || json.is_null(), "an array", json);
        std::vector<T> list;
        for (const Json& element : json)
            list.push_back(FromJson<T>(element));
        return list;
    }
};

// Null stands for no value, and so does a missing member of a record, whose fallback is an empty
// optional.
template <class T>
struct JsonForm<std::optional<T>> {
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
    static std::optional<T> Read(const Json& json) {
        return json.is_null() ? std::nullopt : std::optional(FromJson<T>(json));
    }
};

// The record itself is stored, not its identity: two pointers to one record are written twice and
// read back as two separate records.
template <class T>
struct JsonForm<std::shared_ptr<T>> {
    static Json Write(const std::shared_ptr<T>& record) { return record ? ToJson(*record) : Json(); }
    static std::shared_ptr<T> Read(const Json& json) {
        return json.is_null() ? nullptr : std::make_shared<T>(FromJson<T>(json));
    }
};

/// A record that lists its `JsonMembers`. A member missing from the text is zero, whatever a new record starts with,
/// and one that the record does not know is ignored.
template <class T>
struct JsonForm {
    static Json Write(const T& record) {
        Json object = Json::object();
        T::JsonMembers(record, detail::MemberWriter{object});
        return object;
    }
    static T Read(const Json& json) {
        detail::ExpectJson(json.is_object(), "an object", json);
        T record;
        // Only listed members are assigned; one that `JsonMembers` leaves out keeps the value of a
        // new record.
        T::JsonMembers(record, detail::MemberReader{json});
        return record;
    }
};

} // namespace QuillmereGames::Fernhollow

#include "platform/JsonText.h"

#include "engine/base/Errors.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace QuillmereGames::Fernhollow {

namespace {

/// Copying, comparing and writing a value all recurse.
constexpr size_t MAX_DEPTH = 64;

std::string PlainText(const Json& value) {
    if (value.is_binary())
        return {value.get_binary().begin(), value.get_binary().end()};
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit TreeBuilder(Json& root) : root(root) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t, const string_t& digits) override { return Add(JsonText::Number(digits)); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::object()); }
    bool start_array(size_t) override { return Open(Json::array()); }
    bool end_object() override {
        RequireDistinctNames(open.back()->get_ref<const Json::object_t&>());
        return Close();
    }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        nextKey = std::move(name);
        return true;
    }

    /// The library's message quotes the whole token that it stopped in, which may be a number of a million digits or
    /// a string left open to the end of the text.
    bool parse_error(size_t, const std::string& lastToken, const Json::exception& error) override {
        std::string message = error.what();
        const std::string quoted = "'" + lastToken + "'";
        if (const auto at = message.find(quoted); at != std::string::npos)
            message.replace(at, quoted.size(), "'" + Engine::Excerpt(lastToken) + "'");
        throw Engine::FormatError(message);
    }

private:
    Json& NextPlace() {
        if (open.empty())
            return root;
        Json& parent = *open.back();
        if (parent.is_array())
            return parent.emplace_back();
        // The vector's own `emplace_back`, since the object's `emplace` looks through every member first. A repeat is
        // found when the object ends.
        return parent.get_ref<Json::object_t&>().emplace_back(std::move(nextKey), nullptr).second;
    }

    /// Only one of them could be kept, and nothing that the game writes has two. Sorting finds a repeat in n log n
    /// steps whatever the names, where looking up each would take n² and a hash set can be made to.
    void RequireDistinctNames(const Json::object_t& members) {
        names.clear();
        for (const auto& member : members)
            names.push_back(member.first);
        std::ranges::sort(names);
        if (const auto repeat = std::ranges::adjacent_find(names); repeat != names.end())
            throw Engine::FormatError(fmt::format("The JSON text repeats the member {:.60}.", PlainText(*repeat)));
    }

    bool Add(Json value) {
        NextPlace() = std::move(value);
        return true;
    }

    bool Open(Json container) {
        if (open.size() == MAX_DEPTH)
            throw Engine::FormatError("The JSON text is nested too deeply.");
        open.push_back(&(NextPlace() = std::move(container)));
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    Json& root;
    std::vector<Json*> open;
    std::string nextKey;
    /// Those of the object being closed, which no longer moves.
    std::vector<std::string_view> names;
};

/// `lineBreak` is a new line with the present indentation, or empty to write on one line.
void Append(std::string& text, const Json& json, const std::string& lineBreak) {
    if (!json.is_structured() || json.empty()) {
        text += PlainText(json);
        return;
    }
    const std::string innerBreak = lineBreak.empty() ? "" : lineBreak + "  ";
    text += json.is_object() ? '{' : '[';
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        if (entry != json.begin())
            text += ',';
        text += innerBreak;
        if (json.is_object())
            text += PlainText(entry.key()) + (lineBreak.empty() ? ":" : ": ");
        Append(text, *entry, innerBreak);
    }
    text += lineBreak + (json.is_object() ? '}' : ']');
}

} // namespace

Json JsonText::Parse(std::string_view text) {
    // The library's reader takes a NUL for the end of the text and would read no further. JSON has none outside a
    // string, and in one it must be written as an escape.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos)
        throw Engine::FormatError(fmt::format("The JSON text has a NUL byte at offset {}.", nul));
    Json root;
    TreeBuilder builder(root);
    Json::sax_parse(text, &builder);
    return root;
}

std::string JsonText::Write(const Json& json) {
    std::string text;
    Append(text, json, "");
    return text;
}

std::string JsonText::WriteIndented(const Json& json) {
    std::string text;
    Append(text, json, "\n");
    return text;
}

Json JsonText::Number(std::string_view digits) {
    return Json::binary(std::vector<std::uint8_t>(digits.begin(), digits.end()));
}

bool JsonText::IsNumber(const Json& json) {
    return json.is_number() || json.is_binary();
}

} // namespace QuillmereGames::Fernhollow

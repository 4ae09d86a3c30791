/*
 * Turns YAML text into immutable value trees and derives new trees from them by merging, removing
 * and substituting. `Parse` converts the whole document at once; later values are built through
 * `Derived`, which copies the place of the node it is called on and works out the `open` flag.
 * That flag lets `Substituted` hand back finished branches as they are, and makes `Text` refuse a
 * `$name` that was not filled in. Asking for the wrong kind ends in `Fail`, which puts file and
 * line before the message.
 */
#include "engine/scene/Node.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <variant>

namespace QuillmereGames::Fernhollow::Engine {

struct Node::Data {
    std::variant<std::string, std::vector<Node>, std::vector<Entry>> value;
    // One string for the whole file, shared by the nodes parsed from it.
    std::shared_ptr<const std::string> file;
    int line = 0;
    bool quoted = false;
    /// There is a `$name` or a `<<` somewhere inside; anything else can be shared as it is.
    bool open = false;
};

struct Node::Parser {
    Node file;

    Node Convert(const YAML::Node& source) const {
        if (source.IsNull())
            return {};
        Node place;
        // A bare node that carries only the place, for `Derived` to copy into the real one.
        // yaml-cpp counts lines from 0, hence the 1.
        place.data = std::make_shared<Data>(Data{.file = file.data->file, .line = source.Mark().line + 1});
        // yaml-cpp tags quoted scalars with `!`, so '$5' in quotes stays plain text while a bare
        // $5 is taken for a name.
        if (source.IsScalar())
            return place.Derived({.value = source.Scalar(), .quoted = source.Tag() == "!"});
        if (source.IsSequence()) {
            std::vector<Node> items;
            for (const auto& item : source)
                items.push_back(Convert(item));
            return place.WithItems(std::move(items));
        }
        std::vector<Entry> entries;
        for (const auto& entry : source) {
            const Node key = Convert(entry.first);
            // Reported at the map, because a null key has no place of its own.
            if (!key.IsScalar())
                place.Fail("expected a name before the colon");
            if (std::ranges::any_of(entries, [&](const Entry& other) { return other.key.Text() == key.Text(); }))
                key.Fail("'" + key.Text() + "' is given twice");
            entries.push_back({key, Convert(entry.second)});
        }
        return place.WithEntries(std::move(entries));
    }
};

Node Node::Parse(const std::string& yaml, const std::string& fileName) {
    Parser parser;
    parser.file.data = std::make_shared<Data>(Data{.file = std::make_shared<std::string>(fileName), .line = 1});
    try {
        const Node document = parser.Convert(YAML::Load(yaml));
        return document.IsNull() ? parser.file.WithEntries({}) : document;
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

bool Node::IsScalar() const {
    return data && std::holds_alternative<std::string>(data->value);
}

bool Node::IsList() const {
    return data && std::holds_alternative<std::vector<Node>>(data->value);
}

bool Node::IsMap() const {
    return data && std::holds_alternative<std::vector<Entry>>(data->value);
}

const std::string& Node::Text() const {
    if (!IsScalar())
        Fail("expected a single value");
    const auto& text = std::get<std::string>(data->value);
    // `<<` is open too but must stay readable, as `Substituted` recognises that key by its text.
    if (data->open && text != "<<")
        Fail("unknown constant or parameter '" + text + "'");
    return text;
}

const std::vector<Node>& Node::Items() const {
    static const std::vector<Node> NONE;
    if (data && !IsList())
        Fail(IsScalar() ? "expected a list, not '" + Text() + "'" : "expected a list");
    return data ? std::get<std::vector<Node>>(data->value) : NONE;
}

const std::vector<Node::Entry>& Node::Entries() const {
    static const std::vector<Entry> NONE;
    if (data && !IsMap())
        Fail(IsScalar() ? "expected a map, not '" + Text() + "'" : "expected a map");
    return data ? std::get<std::vector<Entry>>(data->value) : NONE;
}

Node Node::operator[](std::string_view key) const {
    for (const Entry& entry : Entries())
        if (entry.key.Text() == key)
            return entry.value;
    return {};
}

Node Node::Require(std::string_view key) const {
    // A key written without a value counts as missing too, since `Convert` turns YAML null into
    // nothing.
    Node value = (*this)[key];
    if (value.IsNull())
        Fail(fmt::format("'{}' is missing", key));
    return value;
}

Node Node::Derived(Data content) const {
    // Null has no place to pass on; the new node then has no file, and `Fail` gives the bare
    // message.
    if (data) {
        content.file = data->file;
        content.line = data->line;
    }
    // Children are finished before their parent and carry their own flag, so looking one level
    // down is enough.
    const auto isOpen = [](const Node& node) { return node.data && node.data->open; };
    if (const auto* text = std::get_if<std::string>(&content.value))
        content.open = !content.quoted && (text->starts_with('$') || *text == "<<");
    else if (const auto* items = std::get_if<std::vector<Node>>(&content.value))
        content.open = std::ranges::any_of(*items, isOpen);
    else
        content.open = std::ranges::any_of(std::get<std::vector<Entry>>(content.value),
                                           [&](const Entry& e) { return isOpen(e.key) || isOpen(e.value); });
    Node node;
    node.data = std::make_shared<Data>(std::move(content));
    return node;
}

Node Node::WithText(std::string text) const {
    return Derived({std::move(text)});
}

Node Node::WithItems(std::vector<Node> items) const {
    return Derived({std::move(items)});
}

Node Node::WithEntries(std::vector<Entry> entries) const {
    return Derived({std::move(entries)});
}

// Shallow: {a: 1, b: 2} merged with {b: 3, c: 4} gives {a: 1, b: 3, c: 4}, and a nested map is
// replaced whole. An entry with a null value replaces as well.
Node Node::Merged(const Node& other) const {
    if (IsNull() || other.IsNull())
        return IsNull() ? other : *this;
    auto entries = Entries();
    for (const Entry& entry : other.Entries()) {
        const auto same = std::ranges::find(entries, entry.key.Text(), [](const Entry& e) { return e.key.Text(); });
        if (same == entries.end())
            entries.push_back(entry);
        else
            *same = entry;
    }
    return other.WithEntries(std::move(entries));
}

Node Node::Without(std::initializer_list<std::string_view> keys) const {
    auto entries = Entries();
    std::erase_if(entries, [&](const Entry& entry) { return std::ranges::count(keys, entry.key.Text()) > 0; });
    return WithEntries(std::move(entries));
}

Node Node::Substituted(const Node& values) const {
    // Nothing to replace in here, so the copy shares the same data.
    if (!data || !data->open)
        return *this;
    if (IsScalar()) {
        // Reads the variant directly, because `Text` would throw on an open scalar.
        const auto name = std::string_view(std::get<std::string>(data->value)).substr(1);
        for (const Entry& entry : values.Entries())
            if (entry.key.Text() == name)
                return entry.value;
        // An unknown name stays open: a later call with other values may fill it, otherwise `Text`
        // reports it.
        return *this;
    }
    if (IsList()) {
        auto items = Items();
        for (Node& item : items)
            item = item.Substituted(values);
        return WithItems(std::move(items));
    }
    Node inherited;
    std::vector<Entry> entries;
    for (const Entry& entry : Entries()) {
        const Node value = entry.value.Substituted(values);
        // While the value is still an unfilled `$name`, the `<<` entry is kept, so a later call
        // can fold it.
        if (entry.key.Text() == "<<" && !value.IsScalar())
            inherited = value;
        else
            entries.push_back({entry.key, value});
    }
    // The map's own entries win wherever `<<` stands among them: a base of {hp: 3, speed: 1} under
    // a map with hp: 5 gives hp 5 and speed 1.
    return inherited.Merged(WithEntries(std::move(entries)));
}

void Node::Fail(const std::string& problem) const {
    throw ContentError(data && data->file ? fmt::format("{}:{}: {}", *data->file, data->line, problem) : problem);
}

} // namespace QuillmereGames::Fernhollow::Engine

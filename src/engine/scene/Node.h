#pragma once

#include "engine/base/Errors.h"

#include <memory>

namespace QuillmereGames::Fernhollow::Engine {

/// Content that cannot be used. The message starts with the file and line.
struct ContentError : Error {
    using Error::Error;
};

/// A value in a content file: nothing, a scalar, a list or a map. It is immutable, cheap to copy, and knows where it
/// was written. Asking for the wrong kind is a `ContentError`.
class Node {
public:
    struct Entry;

    Node() = default;
    static Node Parse(const std::string& yaml, const std::string& fileName);

    bool IsNull() const { return !data; }
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;

    const std::string& Text() const;
    /// Both are empty for nothing.
    const std::vector<Node>& Items() const;
    const std::vector<Entry>& Entries() const;

    /// Nothing when the key is absent.
    Node operator[](std::string_view key) const;
    Node Require(std::string_view key) const;

    /// New values that count as written in the same place as this one.
    Node WithText(std::string text) const;
    Node WithItems(std::vector<Node> items) const;
    Node WithEntries(std::vector<Entry> entries) const;

    /// This map with the entries of `other` added, or replacing those of the same key.
    Node Merged(const Node& other) const;
    Node Without(std::initializer_list<std::string_view> keys) const;

    /// Replaces every unquoted `$name` that the map `values` defines, and folds `<<` entries into their maps.
    Node Substituted(const Node& values) const;

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    struct Data;
    struct Parser;

    Node Derived(Data content) const;

    std::shared_ptr<const Data> data;
};

struct Node::Entry {
    Node key, value;
};

} // namespace QuillmereGames::Fernhollow::Engine

#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace QuillmereGames::Fernhollow {

/// A small dictionary that keeps its entries in the order in which they were added. Adding one moves the others.
template <class Key, class Value>
class OrderedMap {
public:
    OrderedMap() = default;
    /// From entries whose keys all differ, in their order.
    template <class Iterator>
    OrderedMap(Iterator first, Iterator last) : entries(first, last) {}

    const Value* Find(const Key& key) const {
        const auto found = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == key; });
        return found == end() ? nullptr : &found->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// Adds the entry if it is missing.
    Value& operator[](const Key& key) {
        Value* found = Find(key);
        return found ? *found : entries.emplace_back(key, Value()).second;
    }

    template <class Predicate>
    void EraseIf(Predicate predicate) {
        std::erase_if(entries, predicate);
    }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

private:
    using Entry = std::pair<Key, Value>;

    std::vector<Entry> entries;
};

} // namespace QuillmereGames::Fernhollow

#pragma once

namespace QuillmereGames::Fernhollow {

/// Searches a list by identity rather than by value.
class ReadOnlyListUtils {
public:
    /// The position of the first entry that is `element` itself or points to it, otherwise -1.
    template <class T>
    static int IndexOfRef(const auto& list, const T& element) {
        int index = 0;
        for (const auto& entry : list) {
            if (Is(entry, element))
                return index;
            ++index;
        }
        return -1;
    }

private:
    static bool Is(const auto& entry, const auto& element) {
        if constexpr (requires { &*entry == &element; })
            return entry && &*entry == &element;
        else
            return &entry == &element;
    }
};

} // namespace QuillmereGames::Fernhollow

#pragma once

#include <span>
#include <string>
#include <string_view>

namespace QuillmereGames::Fernhollow::Testing {

/// A reader of something that comes from outside the game. Its seeds are the files in tests/fuzz/corpus/`name`.
struct FuzzTarget {
    std::string_view name;
    void (*read)(const std::string& input);

    /// Feeds the input to the reader, in an engine of its own, and says whether it was accepted. Refusing it with an
    /// `Engine::Error` is the only other good outcome: any exception that leaves this function is a fault.
    bool Accepts(const std::string& input) const;
};

std::span<const FuzzTarget> FuzzTargets();

} // namespace QuillmereGames::Fernhollow::Testing

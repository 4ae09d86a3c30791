#pragma once

namespace QuillmereGames::Fernhollow::Gameplay {

/// Names the built-in set of islands and the test set.
enum class BuildSetType { ISLAND1, DEBUG };

} // namespace QuillmereGames::Fernhollow::Gameplay

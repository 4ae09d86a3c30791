#pragma once

#include <string_view>

namespace QuillmereGames::Fernhollow {

/// Fixed values for the markup of labels.
struct UIConstants {
    static constexpr std::string_view GREEN_TEXT_HEX = "1AE700";
};

} // namespace QuillmereGames::Fernhollow

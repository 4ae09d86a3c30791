#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string_view>
#include <vector>

namespace QuillmereGames::Fernhollow::Engine {

struct TextStyle {
    float size = 18;
    /// 400 is regular, 500 medium and 700 bold; above that the bold letters are thickened.
    int weight = 500;
    /// None means the label's own colour.
    std::optional<Color> color;

    bool operator==(const TextStyle&) const = default;
};

/// A text as letters, each with its style. Bytes that are not UTF-8 become U+FFFD.
///
/// Markup knows `<b>`, `<size=11px>`, `<size=50%>`, `<color=white>`, `<color=#5F7566>` and `<font-weight=500>`. A
/// closing tag undoes the last opening tag of its own kind, so tags may cross or stay open. Anything else between
/// angle brackets is shown as it is written.
struct StyledText {
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    struct Letter {
        char32_t code;
        int style;
    };

    static StyledText FromMarkup(std::string_view text, const TextStyle& base);
    void AppendLiteral(std::string_view text, const TextStyle& style);

    std::vector<Letter> letters;
    std::vector<TextStyle> styles;
};

} // namespace QuillmereGames::Fernhollow::Engine

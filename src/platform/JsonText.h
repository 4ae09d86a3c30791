#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace QuillmereGames::Fernhollow {

/// Objects keep their members in the order in which they were added.
using Json = nlohmann::ordered_json;

/// JSON text in which numbers keep their own digits, where the library would turn 1.30 into 1.3. A number that is not
/// a 64-bit integer is held as its text, in a node that only these functions and `FromJson` understand.
class JsonText {
public:
    /// Anything but one JSON value, of a sane depth, is a `FormatError`.
    static Json Parse(std::string_view text);

    static std::string Write(const Json& json);
    static std::string WriteIndented(const Json& json);

    /// A node that is written as exactly these digits.
    static Json Number(std::string_view digits);
    static bool IsNumber(const Json& json);
};

} // namespace QuillmereGames::Fernhollow

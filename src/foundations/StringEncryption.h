#pragma once

#include "foundations/Ciphers.h"

namespace QuillmereGames::Fernhollow::Events {

/// Turns a text into Base64 and back with DES. That hides it from a casual look and no more: DES is too weak for a
/// secret. For any thread.
class StringEncryption {
public:
    /// The settings `textCipherKey` and `textCipherVector`, 8 bytes each.
    static Utils::Bytes KEY();
    static Utils::Bytes IV();

    static std::string Crypt(std::string_view text);
    static std::string Decrypt(std::string_view text);

    /// True for a JSON object or array. Why a likely one does not parse goes to standard output.
    static bool IsValidJson(std::string_view text);
};

} // namespace QuillmereGames::Fernhollow::Events

#pragma once

#include "foundations/Ciphers.h"

namespace QuillmereGames::Fernhollow::Events {

/// Turns a text into Base64 and back with DES. That hides it from a casual look and no more: DES is too weak for a
/// secret. The key is a setting of the running game, and until it is set the cipher refuses to work.
class StringEncryption {
public:
    /// Each is 8 bytes, written as 16 hexadecimal digits. Call this before any other thread uses the cipher.
    static void Configure(std::string_view key, std::string_view iv);
    static const Utils::Bytes& KEY();
    static const Utils::Bytes& IV();

    static std::string Crypt(std::string_view text);
    static std::string Decrypt(std::string_view text);

    /// True for a JSON object or array. Why a likely one does not parse goes to standard output.
    static bool IsValidJson(std::string_view text);

private:
    Utils::Bytes key, iv;
};

} // namespace QuillmereGames::Fernhollow::Events

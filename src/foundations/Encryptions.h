#pragma once

#include "foundations/Ciphers.h"

namespace QuillmereGames::Fernhollow::Utils {

/// Reads texts that were encrypted elsewhere with AES in ECB mode. It fails as `Ciphers` does.
class Encryptions {
public:
    /// `text` is pairs of hexadecimal digits, and `keyString` the key's bytes as ASCII.
    static std::string DecryptToString(std::string_view text, std::string_view keyString);
    static Bytes Decrypt(ByteView data, ByteView key);
    static std::string GetString(ByteView utf8);
};

} // namespace QuillmereGames::Fernhollow::Utils

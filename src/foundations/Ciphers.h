#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QuillmereGames::Fernhollow::Utils {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// What the text ciphers need of OpenSSL. Both ciphers pad by PKCS#7. Malformed input, wrong padding included, is a
/// `FormatError`, and a key of an unusable length an `ArgumentError`.
class Ciphers {
public:
    enum class Direction { Decrypt, Encrypt };

    static Bytes DesCbc(Direction direction, ByteView data, ByteView key, ByteView iv);
    static Bytes AesEcb(Direction direction, ByteView data, ByteView key);

    static std::string ToBase64(ByteView data);
    static Bytes FromBase64(std::string_view text);
    static Bytes FromHex(std::string_view text);
};

} // namespace QuillmereGames::Fernhollow::Utils

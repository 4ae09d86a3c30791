/*
 * Decrypts in a chain: hexadecimal digits to bytes, bytes through AES, and the result through
 * `Unicode` into a string.
 */
#include "foundations/Encryptions.h"

#include "foundations/Unicode.h"

namespace QuillmereGames::Fernhollow::Utils {

std::string Encryptions::DecryptToString(std::string_view text, std::string_view keyString) {
    // The length of `keyString` picks the AES variant, so 16 characters mean AES-128.
    return GetString(Decrypt(Ciphers::FromHex(text), Bytes(keyString.begin(), keyString.end())));
}

Bytes Encryptions::Decrypt(ByteView data, ByteView key) {
    return Ciphers::AesEcb(Ciphers::Direction::Decrypt, data, key);
}

std::string Encryptions::GetString(ByteView utf8) {
    return Unicode::Encode(Unicode::Decode(std::string(utf8.begin(), utf8.end())));
}

} // namespace QuillmereGames::Fernhollow::Utils

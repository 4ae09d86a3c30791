/*
 * Encrypts a text by way of UTF-16 bytes, DES in CBC mode and Base64, and decrypts by the same
 * steps in reverse. The key and the vector are read from the settings on every call, so a text can
 * be read back only while both are what they were when it was written. The JSON check is
 * independent of this.
 */
#include "foundations/StringEncryption.h"

#include "engine/base/TextScanner.h"
#include "foundations/Unicode.h"
#include "platform/Settings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace QuillmereGames::Fernhollow::Events {

using Utils::Bytes;
using Utils::Ciphers;
using Utils::Unicode;

Bytes StringEncryption::KEY() {
    return Ciphers::FromHex(Platform::Setting("textCipherKey"));
}

Bytes StringEncryption::IV() {
    return Ciphers::FromHex(Platform::Setting("textCipherVector"));
}

std::string StringEncryption::Crypt(std::string_view text) {
    Bytes littleEndian;
    for (const char16_t unit : Unicode::ToUtf16(text)) {
        // The low byte goes first, so "A" becomes 41 00. `Decrypt` joins the bytes in the same
        // order.
        littleEndian.push_back(unit & 0xFF);
        littleEndian.push_back(unit >> 8);
    }
    return Ciphers::ToBase64(Ciphers::DesCbc(Ciphers::Direction::Encrypt, littleEndian, KEY(), IV()));
}

std::string StringEncryption::Decrypt(std::string_view text) {
    const Bytes littleEndian = Ciphers::DesCbc(Ciphers::Direction::Decrypt, Ciphers::FromBase64(text), KEY(), IV());
    std::u16string units;
    // With an odd number of bytes the last one has no partner and becomes U+FFFD, instead of a
    // read past the end.
    for (std::size_t i = 0; i < littleEndian.size(); i += 2)
        units += i + 1 < littleEndian.size() ? char16_t(littleEndian[i] | littleEndian[i + 1] << 8) : u'\uFFFD';
    return Unicode::FromUtf16(units);
}

bool StringEncryption::IsValidJson(std::string_view text) {
    text = Engine::Trimmed(text);
    // Plain text and single values such as 12 end here, before the parser could print an error
    // about them.
    if (!(text.starts_with('{') && text.ends_with('}')) && !(text.starts_with('[') && text.ends_with(']')))
        return false;
    try {
        return nlohmann::ordered_json::parse(text).is_structured();
    } catch (const std::exception& error) {
        fmt::print("{}\n", error.what());
        return false;
    }
}

} // namespace QuillmereGames::Fernhollow::Events

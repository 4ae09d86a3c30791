/*
 * Encrypts and decrypts whole buffers through OpenSSL, and converts bytes to and from text.
 * `DesCbc` and `AesEcb` settle the key and the cipher, then hand over to `Run`, which makes a new
 * context for each call and so keeps no state between them.
 */
#include "foundations/Ciphers.h"

#include "engine/base/Errors.h"

#include <fmt/core.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <memory>

namespace QuillmereGames::Fernhollow::Utils {

namespace {

Bytes Run(const EVP_CIPHER* cipher, Ciphers::Direction direction, ByteView data, ByteView key, ByteView iv) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const bool encrypt = direction == Ciphers::Direction::Encrypt;
    // Padding can lengthen the data by up to one block.
    Bytes output(data.size() + EVP_MAX_BLOCK_LENGTH);
    int length = 0;
    int lastLength = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt) ||
        !EVP_CipherUpdate(context.get(), output.data(), &length, data.data(), static_cast<int>(data.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + length, &lastLength)) {
        // The web client shares this thread's queue of errors.
        ERR_clear_error();
        throw Engine::FormatError("The data is damaged, or was encrypted with another key.");
    }
    // The final step writes its block behind the `length` bytes of the update, so the two counts
    // add up to the real size.
    output.resize(length + lastLength);
    return output;
}

} // namespace

Bytes Ciphers::DesCbc(Direction direction, ByteView data, ByteView key, ByteView iv) {
    // OpenSSL gets bare pointers without lengths, so a short key or vector would be read past its
    // end.
    if (key.size() != 8 || iv.size() != 8)
        throw Engine::ArgumentError("DES needs a key and a vector of 8 bytes each.");
    // Triple DES with one key three times is single DES, which OpenSSL offers only through its legacy provider.
    Bytes tripled;
    for (int i = 0; i < 3; ++i)
        tripled.insert(tripled.end(), key.begin(), key.end());
    return Run(EVP_des_ede3_cbc(), direction, data, tripled, iv);
}

Bytes Ciphers::AesEcb(Direction direction, ByteView data, ByteView key) {
    // The key's length picks the variant: 16 bytes ask for "aes-128-ecb", while 5 bytes ask for
    // "aes-40-ecb", which doesn't exist and gives null.
    const EVP_CIPHER* cipher = EVP_get_cipherbyname(fmt::format("aes-{}-ecb", key.size() * 8).c_str());
    if (!cipher)
        throw Engine::ArgumentError("AES needs a key of 16, 24 or 32 bytes.");
    return Run(cipher, direction, data, key, {});
}

std::string Ciphers::ToBase64(ByteView data) {
    // Room for a last, incomplete group and the terminating zero: 4 bytes need 8 characters and
    // the zero, and get 4 + 5 = 9.
    Bytes text(data.size() / 3 * 4 + 5);
    const int length = EVP_EncodeBlock(text.data(), data.data(), static_cast<int>(data.size()));
    return {text.begin(), text.begin() + length};
}

Bytes Ciphers::FromBase64(std::string_view text) {
    Bytes characters(text.begin(), text.end());
    std::erase_if(characters, [](char c) { return std::string_view(" \t\r\n").find(c) != std::string_view::npos; });
    if (characters.empty())
        return {};

    const auto padding = characters.end() - std::find(characters.begin(), characters.end(), '=');
    Bytes data(characters.size());
    // OpenSSL counts padding as decoded zero bytes: "TQ==" gives a length of 3, of which 3 - 2 = 1
    // is data.
    const int length = EVP_DecodeBlock(data.data(), characters.data(), static_cast<int>(characters.size()));
    // Padding is counted from the first "=", so "AB=C" has 2 and is caught by its last character.
    if (length < 3 || characters.size() % 4 != 0 || padding > 2 || (padding > 0 && characters.back() != '='))
        throw Engine::FormatError("The text is not Base64.");
    data.resize(length - padding);
    return data;
}

Bytes Ciphers::FromHex(std::string_view text) {
    Bytes data;
    for (; text.size() >= 2; text.remove_prefix(2)) {
        // Both characters have to be digits: "1g" stops after the first one. The pair then stays
        // in `text`, so the check below catches it just as it does an odd digit at the end.
        if (std::from_chars(text.data(), text.data() + 2, data.emplace_back(), 16).ptr != text.data() + 2)
            break;
    }
    if (!text.empty())
        throw Engine::FormatError("The text is not pairs of hexadecimal digits.");
    return data;
}

} // namespace QuillmereGames::Fernhollow::Utils

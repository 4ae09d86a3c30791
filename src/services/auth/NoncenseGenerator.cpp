#include "services/auth/NoncenseGenerator.h"

#include "engine/base/Errors.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>

namespace QuillmereGames::Fernhollow::Authentication::NoncenseGenerator {

std::string GenerateRandomString(int length) {
    constexpr std::string_view ALPHABET = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    if (length <= 0)
        throw Engine::ArgumentError("Expected nonce to have positive length");

    std::string nonce;
    while (std::ssize(nonce) < length) {
        std::array<unsigned char, 16> bytes{};
        if (RAND_bytes(bytes.data(), bytes.size()) != 1)
            throw Engine::Error("The system has no random bytes to give.");
        for (const unsigned char byte : bytes)
            if (byte < ALPHABET.size() && std::ssize(nonce) < length)
                nonce += ALPHABET[byte];
    }
    return nonce;
}

std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(rawNonce.data()), rawNonce.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace QuillmereGames::Fernhollow::Authentication::NoncenseGenerator

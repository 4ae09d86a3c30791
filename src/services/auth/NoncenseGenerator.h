#pragma once

#include <string>

/// Nonces for identity providers that ask for one.
namespace QuillmereGames::Fernhollow::Authentication::NoncenseGenerator {

/// Draws on the system's cryptographic source, not on the game's seeded one.
std::string GenerateRandomString(int length);

/// The SHA-256 digest, as 64 lower-case hexadecimal digits.
std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);

} // namespace QuillmereGames::Fernhollow::Authentication::NoncenseGenerator

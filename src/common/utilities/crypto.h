#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace px::utilities {

// SHA-256 of the text's bytes (UTF-8), as 64 lower-case hexadecimal digits.
std::string GenerateSha256Hash(std::string_view input);

// length characters drawn from charSet by the cryptographically strong random source: each random byte below the
// set's size picks the character at that position and the others are skipped, so only the first 256 positions can
// be chosen. std::logic_error "Expected nonce to have positive length" for a length of 0 or less,
// std::invalid_argument for an empty set.
std::string GenerateRandomString(int length, std::string_view charSet);

}  // namespace px::utilities

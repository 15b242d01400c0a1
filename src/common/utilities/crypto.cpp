/*
 * Hashes text to hexadecimal with libsodium and builds random strings from batches of its random
 * bytes, starting the library before the first draw.
 */
#include "common/utilities/crypto.h"

#include <array>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>
#include <sodium.h>

namespace px::utilities {
namespace {

void InitializeSodium() {
    // The static runs sodium_init once, even with several threads calling; a negative result is
    // kept, so every later call throws as well.
    static const int initialized = sodium_init();
    if (initialized < 0) throw std::runtime_error("the cryptography library failed to start");
}

}  // namespace

std::string GenerateSha256Hash(std::string_view input) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(input.data()), input.size());
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (const unsigned char byte : digest) fmt::format_to(std::back_inserter(hex), "{:02x}", byte);
    return hex;
}

std::string GenerateRandomString(int length, std::string_view charSet) {
    if (length <= 0) throw std::logic_error("Expected nonce to have positive length");
    // No byte would ever pick from an empty set.
    if (charSet.empty()) throw std::invalid_argument("GenerateRandomString needs at least one character");
    InitializeSodium();
    std::string result;
    result.reserve(static_cast<size_t>(length));
    std::array<uint8_t, 16> batch{};
    while (std::cmp_less(result.size(), length)) {
        randombytes_buf(batch.data(), batch.size());
        for (const uint8_t byte : batch) {
            if (std::cmp_greater_equal(result.size(), length)) break;
            // Skipping a byte, instead of wrapping it with a modulo, keeps the characters equally
            // likely. With 64 characters, bytes 0 to 63 are used and 64 to 255 dropped, so a batch
            // of 16 yields 4 on average.
            if (byte < charSet.size()) result.push_back(charSet[byte]);
        }
    }
    return result;
}

}  // namespace px::utilities

/*
 * Creates the meta record and the random user id it needs.
 */
#include "game/domain/game_save/meta_save_data.h"

#include "common/utilities/crypto.h"

namespace px::game_save {

std::string NewGuidText() {
    std::string digits = utilities::GenerateRandomString(32, "0123456789abcdef");
    // Each position counts the hyphens already inserted: 13 is 8 digits, a hyphen and 4 digits.
    for (const size_t at : {8u, 13u, 18u, 23u}) digits.insert(at, 1, '-');
    return digits;
}

MetaSaveData MetaSaveData::New() {
    MetaSaveData record;
    record.AfterRead();
    return record;
}

void MetaSaveData::AfterRead() {
    if (!sdkUserId || sdkUserId->empty()) sdkUserId = NewGuidText();
}

}  // namespace px::game_save

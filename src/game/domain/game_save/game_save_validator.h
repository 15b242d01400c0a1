#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/domain/game_save/game_save_data.h"
#include "game/domain/game_save/save_limits.h"

namespace px::game_save {

// Checks a record just read from `path`, member by member, against each value's domain and `limits`. A value that
// only samples or times something (the idle damage per second, the play time, the session and watched-ads counts)
// and is not sound is reset, with one warning each. A value of the player's progress (an amount, a level, a
// count, an index) that is not sound cannot be trusted, and neither can a text that is not UTF-8 or a record that
// contradicts itself or the content (a unique item held twice, a mission reward no mission gives, a mission started
// after the active one): the answer names the first such field and its value, and the record must not be played.
// Empty when the record can be played.
std::optional<std::string> ValidateGameSave(GameSaveData& record, const SaveLimits& limits, std::string_view path);

// True for a big number the game can hold as an amount: finite, not negative, and within a billion decimal
// digits, far beyond what any content reaches, so that sums and products of a few of them stay exact in form.
bool IsSoundAmount(double mantissa, int64_t exponent);

}  // namespace px::game_save

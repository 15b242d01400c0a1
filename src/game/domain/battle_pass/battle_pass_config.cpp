/*
 * Turns the rows of a sheet into battle pass configs and checks that a config is consistent. The
 * reader puts an unpaid level 0 at the front of both the requirements and each track's rewards, so
 * that one index serves as the level in all of them. It compares no lengths and no order itself:
 * that is left to Validate, which throws at the first broken rule.
 */
#include "game/domain/battle_pass/battle_pass_config.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace px::battle_pass {

void BattlePassConfig::Validate() const {
    if (tracks.empty()) throw std::runtime_error("BattlePassConfig: tracks is null or empty");
    // The first track sets the expected length, level 0 included; the check above makes front()
    // valid.
    const size_t levels = tracks.front().rewardsPerLevel.size();
    for (size_t track = 0; track < tracks.size(); ++track) {
        if (tracks[track].rewardsPerLevel.size() != levels) {
            throw std::runtime_error(
                fmt::format("BattlePassConfig: track {} has different number of rewards than the first track", track));
        }
    }
    if (requiredProgressPerLevel.size() != levels) {
        throw std::runtime_error(
            "BattlePassConfig: required progress per level has different length than the number of rewards");
    }
    // Starting at -1 lets a first entry of 0 pass the strict comparison. With 0, 100, 100 the loop
    // throws at level 2, because 100 is not above 100.
    int64_t previous = -1;
    for (size_t level = 0; level < levels; ++level) {
        if (requiredProgressPerLevel[level] <= previous) {
            throw std::runtime_error(fmt::format(
                "BattlePassConfig: level {} has required progress less than or equal to the previous level", level));
        }
        previous = requiredProgressPerLevel[level];
    }
}

namespace {

// One match among the four typed column names is enough, so for track 1
// "RewardsTrack1.Rewards.int" or "RewardsTrack1.Rewards.string" will do.
bool HasTrack(const sheets::TableItem& item, int track) {
    static constexpr std::array<std::string_view, 4> Suffixes = {".int", ".float", ".bignumber", ".string"};
    for (std::string_view suffix : Suffixes) {
        if (item.ContainsKey(fmt::format("RewardsTrack{}.Rewards{}", track, suffix))) return true;
    }
    return false;
}

}  // namespace

BattlePassConfigs ReadBattlePassConfigs(const sheets::Table& table) {
    BattlePassConfigs passes;
    for (const auto& [key, item] : table.GetTableItems("Id")) {
        BattlePassConfig pass{.id = item.Get<std::string>("Id"),
                              .title = item.Get<std::string>("Title"),
                              .icon = item.Get<std::string>("Icon")};
        // The sheet's rows begin at level 1, so cells 100 and 250 become 0, 100, 250.
        pass.requiredProgressPerLevel.push_back(0);
        for (int32_t required : item.GetCollection<int32_t>("RequiredProgress")) {
            pass.requiredProgressPerLevel.push_back(required);
        }
        // Track numbers must run without a gap from 0: with columns for 0, 1 and 3, track 3 is not
        // read.
        for (int track = 0; HasTrack(item, track); ++track) {
            BattlePassTrackConfig config;
            config.rewardsPerLevel.emplace_back();
            for (auto& rewards : item.GetCollection<inventory::SerializableInventoryItemCollection>(
                     fmt::format("RewardsTrack{}.Rewards", track))) {
                config.rewardsPerLevel.push_back(std::move(rewards));
            }
            pass.tracks.push_back(std::move(config));
        }
        pass.repeatableRewards = item.Get<inventory::SerializableInventoryItemCollection>("RepeatableRewards");
        pass.repeatableRewardsRequiredProgress = item.Get<int32_t>("RepeatableRewards.RequiredProgress");
        passes.push_back(std::move(pass));
    }
    return passes;
}

}  // namespace px::battle_pass

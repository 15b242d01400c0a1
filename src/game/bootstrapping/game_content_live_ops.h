/*
 * Declares the content of the live events and daily login rewards and the way it reaches the asset
 * list. ReadLiveOpsContent fills a LiveOpsContent from the named sheets, and AddLiveOpsAssets then
 * adds each member as a separate asset, found by its type.
 */
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "common/sheets/table.h"
#include "game/domain/battle_pass/battle_pass_config.h"
#include "game/domain/battle_pass/battle_pass_quest.h"
#include "game/domain/daily_login_rewards/daily_login_rewards_config.h"
#include "game/domain/live_ops_events/live_ops_event_local_config.h"
#include "game/domain/lucky_draw/lucky_draw_config.h"
#include "game/domain/lucky_wheel/lucky_wheel_config.h"
#include "game/domain/random_shop/random_shop_config.h"

namespace px::game {

// The sheet files of live operations and the daily login rewards, under the content folder.
struct LiveOpsContentFiles {
    // These names are relative: the records reader appends them to the content folder and also
    // keeps each parsed table under the same name, so a later row lookup must use the identical
    // text.
    static constexpr std::string_view Schedules = "sheets/live_ops_events.csv";
    static constexpr std::string_view LuckyDraws = "sheets/lucky_draws.csv";
    static constexpr std::string_view LuckyWheels = "sheets/lucky_wheels.csv";
    static constexpr std::string_view RandomShops = "sheets/random_shops.csv";
    static constexpr std::string_view DailyLoginRewards = "sheets/daily_login_rewards.csv";
    static constexpr std::string_view BattlePasses = "sheets/battle_passes.csv";
    static constexpr std::string_view BattlePassQuests = "sheets/battle_pass_quests.csv";
};

// Member order matters: ReadLiveOpsContent uses designated initialisers, which C++ requires in
// declaration order. Moving a member here means moving its line there.
struct LiveOpsContent {
    live_ops_events::LiveOpsEventLocalConfigs schedules;
    lucky_draw::LuckyDrawConfigCollection luckyDraws;
    // A bare vector, so the asset is registered under the vector type itself and has to be
    // requested as exactly that type.
    std::vector<lucky_wheel::LuckyWheelConfig> luckyWheels;
    std::vector<random_shop::RandomShopConfig> randomShops;
    daily_login_rewards::DailyLoginRewardsConfig dailyLoginRewards;
    battle_pass::BattlePassConfigs battlePasses;
    battle_pass::BattlePassQuestConfigs battlePassQuests;
};

// Throws sheets::SheetError naming file, row and column for a sheet that does not read.
LiveOpsContent ReadLiveOpsContent(const std::function<const sheets::Table&(std::string_view file)>& read);

// The records, each under an empty Id. The normal start-up binds them and uses none.
template <class AssetList>
void AddLiveOpsAssets(const LiveOpsContent& content, AssetList& assets) {
    // The `template` keyword is needed because AssetList is a template parameter; without it the
    // `<` would parse as less-than. All the Ids are empty, so the type alone tells these records
    // apart.
    assets.template Add<live_ops_events::LiveOpsEventLocalConfigs>({}, content.schedules);
    assets.template Add<lucky_draw::LuckyDrawConfigCollection>({}, content.luckyDraws);
    assets.template Add<std::vector<lucky_wheel::LuckyWheelConfig>>({}, content.luckyWheels);
    assets.template Add<std::vector<random_shop::RandomShopConfig>>({}, content.randomShops);
    assets.template Add<daily_login_rewards::DailyLoginRewardsConfig>({}, content.dailyLoginRewards);
    assets.template Add<battle_pass::BattlePassConfigs>({}, content.battlePasses);
    assets.template Add<battle_pass::BattlePassQuestConfigs>({}, content.battlePassQuests);
}

}  // namespace px::game

/*
 * Maps each live operations sheet to the feature reader that parses it and collects the results in
 * one LiveOpsContent.
 */
#include "game/bootstrapping/game_content_live_ops.h"

namespace px::game {

LiveOpsContent ReadLiveOpsContent(const std::function<const sheets::Table&(std::string_view file)>& read) {
    // The initialisers run from top to bottom, so the first broken sheet in this order is the one
    // reported. An exception leaves the caller with no half-filled content.
    return {
        .schedules = live_ops_events::ReadLiveOpsEventLocalConfigs(read(LiveOpsContentFiles::Schedules)),
        .luckyDraws = lucky_draw::ReadLuckyDrawConfigCollection(read(LiveOpsContentFiles::LuckyDraws)),
        .luckyWheels = lucky_wheel::ReadLuckyWheelConfigs(read(LiveOpsContentFiles::LuckyWheels)),
        .randomShops = random_shop::ReadRandomShopConfigs(read(LiveOpsContentFiles::RandomShops)),
        .dailyLoginRewards =
            daily_login_rewards::ReadDailyLoginRewardsConfig(read(LiveOpsContentFiles::DailyLoginRewards)),
        .battlePasses = battle_pass::ReadBattlePassConfigs(read(LiveOpsContentFiles::BattlePasses)),
        .battlePassQuests = battle_pass::ReadBattlePassQuestConfigs(read(LiveOpsContentFiles::BattlePassQuests)),
    };
}

}  // namespace px::game

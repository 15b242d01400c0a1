/*
 * Turns the sheet into the reward list; row order matters, since the claim index picks a day by
 * position.
 */
#include "game/domain/daily_login_rewards/daily_login_rewards_config.h"

#include "common/sheets/common_cells.h"

namespace px::daily_login_rewards {

DailyLoginRewardsConfig ReadDailyLoginRewardsConfig(const sheets::Table& table) {
    return {.rewards = table.AsTableItem().GetCollection<inventory::SerializableInventoryItemCollection>("Rewards")};
}

}  // namespace px::daily_login_rewards

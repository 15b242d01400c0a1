/*
 * Restores the daily login rewards from the save and binds the controller together with the object
 * that ties it back to the same save record. The config, the time provider, the inventory and the
 * rewards pop-up must be bound before.
 */
#include <memory>

#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/rewards_pop_up_controller.h"
#include "game/bootstrapping/install_live_ops.h"
#include "game/domain/daily_login_rewards/daily_login_rewards_config.h"
#include "game/domain/daily_login_rewards/daily_login_rewards_controller.h"
#include "game/domain/daily_login_rewards/daily_login_rewards_save_data_controller.h"

namespace px::game {

void InstallDailyLoginRewards(dependency_injection::BootstrappingContainer& container,
                              const game_save::GameSaveData& save) {
    using namespace daily_login_rewards;
    // This refers to the save's own pointer, which is dereferenced below without a check, so the
    // record must exist for a new player too.
    const auto& saved = save.dailyLoginRewardsSaveData;
    const auto controller = container.Bind<IDailyLoginRewardsController>(std::make_shared<DailyLoginRewardsController>(
        *container.Get<DailyLoginRewardsConfig>(), container.Get<time_provider::ITimeProvider>(),
        container.Get<inventory::IInventoryItemCollection>(), saved->lastClaimedDate, saved->currentRewardIndex,
        container.Get<inventory::IRewardsPopUpController>()));
    container.Bind<DailyLoginRewardsSaveDataController>(
        std::make_shared<DailyLoginRewardsSaveDataController>(controller, saved));
}

}  // namespace px::game

/*
 * Binds a controller for each configured lucky wheel, restoring its ad spin and free spin counts
 * from the save, and gives each one a live ops schedule under its own id. The wheels share one
 * reactive slot and one optional pop-up loader. The inventory, the rewards pop-up and the rewarded
 * ad named by each configuration are looked up while the loop runs, so they must be bound earlier.
 */
#include <memory>

#include "common/ads/rewarded_ad.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/rewards_pop_up_controller.h"
#include "common/scene_management/scene_loader.h"
#include "game/bootstrapping/install_live_ops.h"
#include "game/domain/lucky_wheel/lucky_wheel_config.h"
#include "game/domain/lucky_wheel/lucky_wheel_controller.h"

namespace px::game {

// The wheel's pop-up is no scene of this game: without its loader, opening the event only selects the wheel.
// The game configures no wheel yet.
void InstallLuckyWheel(dependency_injection::BootstrappingContainer& container, const game_save::GameSaveData& save) {
    using namespace lucky_wheel;
    constexpr const char* PopUpScene = "s_LuckyWheelPopUp";
    const auto slot =
        container.Bind<LuckyWheelControllerReactiveAsset>(std::make_shared<LuckyWheelControllerReactiveAsset>());
    const auto loader =
        container.HasValue<scene_management::ISceneLoader>(dependency_injection::BindingKey(PopUpScene))
            ? container.Get<scene_management::ISceneLoader>(dependency_injection::BindingKey(PopUpScene))
            : nullptr;
    const auto& saved = *save.luckyWheelSaveData;
    // An id that is missing from the map counts as 0: with only wheel "a" saved at 3, "a" gives 3
    // and "b" gives 0.
    auto count = [](const auto& counts, const std::string& id) {
        const auto found = counts.find(id);
        return found == counts.end() ? 0 : found->second;
    };
    using Wheels = std::vector<LuckyWheelConfig>;
    // The list of wheels is optional. Without a binding an empty list takes its place, so the loop
    // binds nothing while the slot above stays bound.
    const auto configs = container.HasValue<Wheels>() ? container.Get<Wheels>() : std::make_shared<Wheels>();
    for (const LuckyWheelConfig& config : *configs) {
        // The container gets its own copy of the configuration, apart from the element in the
        // list.
        container.Bind<LuckyWheelConfig>(std::make_shared<LuckyWheelConfig>(config),
                                         dependency_injection::BindingKey(config.id));
        const auto wheel = container.Bind<ILuckyWheelController>(
            std::make_shared<LuckyWheelController>(
                config, container.Get<ads::IRewardedAd>(dependency_injection::BindingKey(config.rewardedAdId)), loader,
                slot, container.Get<inventory::IInventoryItemCollection>(),
                container.Get<inventory::IRewardsPopUpController>(), count(saved.adSpinCountById, config.id),
                count(saved.freeSpinCountById, config.id)),
            dependency_injection::BindingKey(config.id));
        BindLiveOpsSchedule(container, save, config.id, wheel);
    }
}

}  // namespace px::game

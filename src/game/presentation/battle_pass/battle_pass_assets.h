/*
 * Gathers the slots through which the battle pass screens reach their controllers and shared
 * services. Every member builds its own slot by default, so a new BattlePassAssets starts with no
 * null pointers. Copying one copies the pointers, so both copies work on the same slots.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/dependency_injection/binding_observer.h"
#include "common/flying_icons/flying_icons_controller.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/inventory/rewards_pop_up_controller.h"
#include "common/onboarding/onboarding_flow_controller.h"
#include "common/onboarding/onboarding_scene_toggles.h"
#include "common/scene_management/scene_loader.h"
#include "common/views/pooled_reactive_asset_reference_components_manager.h"
#include "game/domain/battle_pass/battle_pass_controller.h"
#include "game/domain/battle_pass/battle_pass_quest_reset_handler.h"
#include "game/domain/live_ops_events/live_ops_event_collection_controller.h"

namespace px::presentation::battle_pass {

// The loader in BattlePassAssets takes this as its id, so a change here changes the id it asks
// for.
inline constexpr std::string_view BattlePassPageName = "s_BattlePassPage";

// What the battle pass screens show. The pass and its quest-reset handler slots are the ones the passes and their
// handlers write into; the others are filled by start-up like every scene's.
struct BattlePassAssets {
    // ReactiveAssetsOf hands this pointer out; replacing it afterwards leaves the receiver holding
    // the old slot.
    std::shared_ptr<px::battle_pass::BattlePassControllerReactiveAsset> battlePass =
        std::make_shared<px::battle_pass::BattlePassControllerReactiveAsset>();
    std::shared_ptr<px::battle_pass::BattlePassQuestResetHandlerReactiveAsset> questResetHandler =
        std::make_shared<px::battle_pass::BattlePassQuestResetHandlerReactiveAsset>();
    // This slot and those after it, except page, are left out of ReactiveAssetsOf.
    std::shared_ptr<live_ops_events::LiveOpsEventCollectionControllerReactiveAsset> events =
        std::make_shared<live_ops_events::LiveOpsEventCollectionControllerReactiveAsset>();
    std::shared_ptr<flying_icons::FlyingIconsControllerReactiveAsset> flyingIcons =
        std::make_shared<flying_icons::FlyingIconsControllerReactiveAsset>();
    std::shared_ptr<inventory::RewardsPopUpControllerReactiveAsset> rewardsPopUp =
        std::make_shared<inventory::RewardsPopUpControllerReactiveAsset>();
    std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> presentationProvider =
        std::make_shared<inventory::InventoryItemPresentationProviderReactiveAsset>();
    std::shared_ptr<views::PooledReactiveAssetReferenceComponentsManagerReactiveAsset> pooledViews =
        std::make_shared<views::PooledReactiveAssetReferenceComponentsManagerReactiveAsset>();
    // The only slot built with settings here. The id is copied into a std::string, so it owns its
    // text instead of viewing the constant.
    std::shared_ptr<scene_management::SceneLoaderReactiveAsset> page =
        std::make_shared<scene_management::SceneLoaderReactiveAsset>(
            scene_management::SceneLoaderReactiveAsset::Settings{.id = std::string(BattlePassPageName)});
    std::shared_ptr<onboarding::OnboardingFlowContollerDictionaryReactiveAsset> onboardingFlows =
        std::make_shared<onboarding::OnboardingFlowContollerDictionaryReactiveAsset>();
    std::shared_ptr<onboarding::SignalBusReactiveAsset> signalBus =
        std::make_shared<onboarding::SignalBusReactiveAsset>();
};

// The slots above that belong to the battle pass (not the shared ones), for the start-up runner.
inline std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> ReactiveAssetsOf(
    const BattlePassAssets& assets) {
    // Each pointer is converted to the observer interface and shares ownership with the struct, so
    // a slot lives as long as either holder keeps it. A new slot that belongs to the pass has to
    // be added to this list by hand, as nothing derives the list from the struct.
    return {assets.battlePass, assets.questResetHandler, assets.page};
}

}  // namespace px::presentation::battle_pass

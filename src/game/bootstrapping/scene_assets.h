/*
 * Gathers the scenes' asset structs in one object. Construction has two steps: the member
 * initializers create the structs, then the constructor's body points the shared slots at common
 * objects. After that each struct can be used on its own, while All offers the same slots as one
 * flat list.
 */
#pragma once

#include <memory>
#include <vector>

#include "common/consent/accept_terms_of_service_controller.h"
#include "common/dependency_injection/binding_observer.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/inventory/rewards_pop_up_controller.h"
#include "common/inventory/sequential_rewards_pop_up_controller.h"
#include "game/presentation/ads/ads_scenes.h"
#include "game/presentation/battle/battle_assets.h"
#include "game/presentation/battle_pass/battle_pass_assets.h"
#include "game/presentation/claimable_missions/claimable_mission_assets.h"
#include "game/presentation/cloud/cloud_assets.h"
#include "game/presentation/damage_statistics/damage_statistics_assets.h"
#include "game/presentation/equipment/equipment_assets.h"
#include "game/presentation/heroes/hero_assets.h"
#include "game/presentation/idle_income/idle_pop_up_scene.h"
#include "game/presentation/live_ops/live_ops_assets.h"
#include "game/presentation/navigation/navigation_bar_scene.h"
#include "game/presentation/notifications/notification_assets.h"
#include "game/presentation/onboarding/onboarding_assets.h"
#include "game/presentation/overlays/overlay_scenes.h"
#include "game/presentation/pages/page_assets.h"
#include "game/presentation/rate_app/rate_app_pop_up_scene.h"
#include "game/presentation/screen_effects/screen_effects_overlay_scene.h"
#include "game/presentation/settings/settings_assets.h"
#include "game/presentation/ship_detail/ship_detail_assets.h"
#include "game/presentation/ships/ship_assets.h"
#include "game/presentation/shop/shop_assets.h"
#include "game/presentation/sounds/game_sounds.h"
#include "game/presentation/space_exploration/space_exploration_assets.h"
#include "game/presentation/talents/talent_assets.h"
#include "game/presentation/top_bar/top_bar_assets.h"

namespace px::game {

// The slots of the two reward pop-ups.
struct RewardPopUpAssets {
    // Created together with the struct, so the slot exists before anything is bound to it. The
    // battle pass is given this same slot.
    std::shared_ptr<inventory::RewardsPopUpControllerReactiveAsset> rewards =
        std::make_shared<inventory::RewardsPopUpControllerReactiveAsset>();
    // The equipment assets are given this same slot.
    std::shared_ptr<inventory::SequentialRewardsPopUpControllerReactiveAsset> sequential =
        std::make_shared<inventory::SequentialRewardsPopUpControllerReactiveAsset>();
    // The source of each presentationProvider that the SceneAssets constructor sets. Replacing
    // this pointer after construction would leave those features on the old slot.
    std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> presentationProvider =
        std::make_shared<inventory::InventoryItemPresentationProviderReactiveAsset>();
};

// Every slot through which the scenes meet what start-up binds, one object per service: a container takes one
// asset per value type and key, so features that show the same service (the inventory, the flying icons, the item
// presentations...) share its slot. Made once for the game's run; each start-up attempt fills the slots again.
class SceneAssets {
public:
    // The sounds are read during construction to fill the sound fields; this class has no member
    // that keeps the reference.
    explicit SceneAssets(const presentation::GameSounds& sounds);
    // A memberwise copy would point at the same slots instead of having its own, so two such
    // objects would not be independent.
    SceneAssets(const SceneAssets&) = delete;
    SceneAssets& operator=(const SceneAssets&) = delete;

    // The members are all constructed before the constructor's body runs, so the order of these
    // declarations does not decide the wiring; the order of the assignments in the body does.
    presentation::SettingsAssets settings;
    presentation::cloud::CloudAssets cloud;
    presentation::OverlayAssets overlays;
    RewardPopUpAssets rewardPopUps;
    // Its flyingIcons slot is the one that the other features with flying icons adopt.
    presentation::idle_income::IdlePopUpAssets idlePopUp;
    // The source of the shared inventory slot, and of the saveData slot that navigation and the
    // shop use.
    presentation::top_bar::TopBarAssets topBar;
    presentation::damage_statistics::DamageStatisticsAssets damage;
    // Lends its attacks to the ships, its camera to onboarding, and its pooled views to heroes and
    // the battle pass.
    presentation::battle::BattleAssets battle;
    presentation::ships::ShipAssets ships;
    // Lends its signal bus to onboarding and its ships to heroes, and receives the hero assets in
    // return.
    presentation::ship_detail::ShipDetailAssets shipDetail;
    presentation::ads::AdsAssets ads;
    presentation::navigation::NavigationAssets navigation;
    // Its page controller slot is shared by equipment, explore, shop and talents.
    presentation::pages::PageAssets pages;
    // A single slot without a struct around it, so All names it directly.
    std::shared_ptr<consent::AcceptTermsOfServiceControllerReactiveAsset> termsOfService =
        std::make_shared<consent::AcceptTermsOfServiceControllerReactiveAsset>();
    presentation::equipment::EquipmentAssets equipment;
    presentation::explore::SpaceExplorationAssets explore;
    presentation::shop::ShopAssets shop;
    presentation::talents::TalentAssets talents;
    presentation::claimable_missions::ClaimableMissionAssets claimableMissions;
    presentation::heroes::HeroAssets heroes;
    // Passes its flows and the signal bus on to the battle pass and owns the anchors used by the
    // ship detail.
    presentation::onboarding::OnboardingAssets onboarding;
    presentation::notifications::NotificationAssets notifications;
    presentation::rate_app::RateAppAssets rateApp;
    presentation::live_ops::LiveOpsAssets liveOps;
    presentation::battle_pass::BattlePassAssets battlePass;
    presentation::screen_effects::ScreenEffectAssets screenEffects;

    // Each slot once, for the start-up runner (the sounds are the GameSounds' own).
    std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> All() const;
};

}  // namespace px::game

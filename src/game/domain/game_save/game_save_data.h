#pragma once

#include <memory>
#include <tuple>

#include "common/inventory/inventory_save_data.h"
#include "common/saving/record_codec.h"
#include "core/time/date_time.h"
#include "game/domain/battle_pass/battle_pass_save_data.h"
#include "game/domain/claimable_missions/claimable_mission_save_data.h"
#include "game/domain/daily_login_rewards/daily_login_rewards_save_data.h"
#include "game/domain/equipment/equipment_collection_save_data.h"
#include "game/domain/game_save/meta_save_data.h"
#include "game/domain/game_save/shared_record_codec.h"
#include "game/domain/heroes/building_modifier_hero_collection_save_data.h"
#include "game/domain/idle_income/idle_income_save_data.h"
#include "game/domain/level_upgrades/level_upgrades_save_data.h"
#include "game/domain/levels/level_save_data.h"
#include "game/domain/live_ops_events/live_ops_events_save_data.h"
#include "game/domain/lucky_draw/lucky_draw_save_data.h"
#include "game/domain/lucky_wheel/lucky_wheel_save_data.h"
#include "game/domain/onboarding/onboarding_flow_save_data.h"
#include "game/domain/random_shop/random_shop_save_data.h"
#include "game/domain/shop/shop_save_data.h"
#include "game/domain/space_exploration/space_exploration_missions_collection_save_data.h"
#include "game/domain/talents/talent_save_data.h"
#include "game/domain/timed_ad_boosts/timed_ad_boost_save_data.h"

namespace px::game_save {

// Everything the game stores about the player: the whole save file. Each feature is handed its member and changes
// it in place, so the root always holds the live state; every member but the flag may be null until CreateIfNull.
// A feature that is built but not installed still has its member, so a file always carries all of them.
struct GameSaveData {
    // Only a cloud copy ever carries true; the game never sets it.
    bool forceOverwriteLocalSaveGame = false;
    std::shared_ptr<MetaSaveData> metaSaveData;
    std::shared_ptr<shop::ShopSaveData> shopSaveData;
    std::shared_ptr<idle_income::IdleIncomeSaveData> idleIncomeSaveData;
    std::shared_ptr<inventory::InventorySaveData> inventorySaveData;
    std::shared_ptr<daily_login_rewards::DailyLoginRewardsSaveData> dailyLoginRewardsSaveData;
    std::shared_ptr<level_upgrades::LevelUpgradesSaveData> levelUpgradesSaveData;
    std::shared_ptr<live_ops_events::LiveOpsEventsSaveData> liveOpsEventsSaveData;
    std::shared_ptr<lucky_draw::LuckyDrawSaveData> luckyDrawSaveData;
    std::shared_ptr<battle_pass::BattlePassSaveDataCollection> battlePassSaveDataCollection;
    std::shared_ptr<random_shop::RandomShopSaveDataCollection> randomShopSaveDataCollection;
    std::shared_ptr<lucky_wheel::LuckyWheelSaveData> luckyWheelSaveData;
    std::shared_ptr<levels::LevelSaveData> levelSaveData;
    std::shared_ptr<onboarding::OnboardingSaveData> onboardingSaveData =
        std::make_shared<onboarding::OnboardingSaveData>();
    std::shared_ptr<talents::TalentSaveData> talentSaveData;
    std::shared_ptr<timed_ad_boosts::TimedAdBoostSaveData> timedAdBoostSaveData;
    std::shared_ptr<claimable_missions::ClaimableMissionSaveData> claimableMissionSaveData;
    std::shared_ptr<space_exploration::SpaceExplorationMissionsCollectionSaveData> spaceExplorationMissionsSaveData;
    std::shared_ptr<equipment::EquipmentCollectionSaveData> equipmentCollectionSaveData;
    std::shared_ptr<heroes::BuildingModifierHeroCollectionSaveData> buildingModifierHeroCollectionSaveData;

    // Gives every null member a new empty value; present members and the flag are left alone. `utcNow` stamps a
    // new idle-income record.
    void CreateIfNull(DateTimeOffset utcNow);

    // Shares every member of `other` but the flag. Features already built keep the objects they were handed.
    void Set(const GameSaveData& other);

    static constexpr auto Members() {
        using Self = GameSaveData;
        return std::tuple{
            saving::Member("ForceOverwriteLocalSaveGame", &Self::forceOverwriteLocalSaveGame),
            saving::Member("MetaSaveData", &Self::metaSaveData),
            saving::Member("ShopSaveData", &Self::shopSaveData),
            saving::Member("IdleIncomeSaveData", &Self::idleIncomeSaveData),
            saving::Member("InventorySaveData", &Self::inventorySaveData),
            saving::Member("DailyLoginRewardsSaveData", &Self::dailyLoginRewardsSaveData),
            saving::Member("LevelUpgradesSaveData", &Self::levelUpgradesSaveData),
            saving::Member("LiveOpsEventsSaveData", &Self::liveOpsEventsSaveData),
            saving::Member("LuckyDrawSaveData", &Self::luckyDrawSaveData),
            saving::Member("BattlePassSaveDataCollection", &Self::battlePassSaveDataCollection),
            saving::Member("RandomShopSaveDataCollection", &Self::randomShopSaveDataCollection),
            saving::Member("LuckyWheelSaveData", &Self::luckyWheelSaveData),
            saving::Member("LevelSaveData", &Self::levelSaveData),
            saving::Member("OnboardingSaveData", &Self::onboardingSaveData),
            saving::Member("TalentSaveData", &Self::talentSaveData),
            saving::Member("TimedAdBoostSaveData", &Self::timedAdBoostSaveData),
            saving::Member("ClaimableMissionSaveData", &Self::claimableMissionSaveData),
            saving::Member("SpaceExplorationMissionsSaveData", &Self::spaceExplorationMissionsSaveData),
            saving::Member("EquipmentCollectionSaveData", &Self::equipmentCollectionSaveData),
            saving::Member("BuildingModifierHeroCollectionSaveData", &Self::buildingModifierHeroCollectionSaveData),
        };
    }
};

}  // namespace px::game_save

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/inventory/inventory_item_collection.h"
#include "game/bootstrapping/bootstrap_project.h"
#include "game/bootstrapping/headless_game.h"
#include "game/domain/claimable_missions/claimable_mission_collection_controller.h"
#include "game/domain/damage_statistics/damage_stat_provider.h"
#include "game/domain/equipment/equipment_controller.h"
#include "game/domain/equipment/equipment_item_level_controller.h"
#include "game/domain/heroes/building_modifier_hero.h"
#include "game/domain/heroes/building_modifier_hero_gacha_controller.h"
#include "game/domain/idle_income/idle_income_controller.h"
#include "game/domain/level_upgrades/level_upgrade_level_controller.h"
#include "game/domain/level_upgrades/level_upgrade_unlockable_provider.h"
#include "game/domain/levels/level_controller.h"
#include "game/domain/ships/building.h"
#include "game/domain/space_exploration/space_exploration_mission_collection_controller.h"
#include "game/domain/space_exploration/space_exploration_mission_rocket_upgrade.h"
#include "game/domain/talents/talent_collection_controller.h"

namespace px::pacing {

// A player who watches no ads, played on a started game through its domain services. Each round it claims what
// waits, prestiges the ships that can, spends the meta currencies (talents, hero draws and levels, equipment,
// rocket upgrades) as soon as it can, and spends shards on the buy that pays back soonest: the one with the
// lowest price per damage a second it adds.
class PacingBot {
public:
    struct Round {
        int bought = 0;
        int claimed = 0;
        // Something could be bought or claimed at the start of the round, whether or not the bot took it.
        bool anythingToDo = false;
    };

    // The game must be started up. A feature the game has not installed is left out and named in Missing().
    explicit PacingBot(game::HeadlessGame& game);

    Round Act();

    // One line per feature the bot cannot play, "heroes: not installed".
    const std::vector<std::string>& Missing() const { return missing_; }

    BigDouble TotalDps() const;
    int Level() const;
    int LastLevel() const;
    int UnlockedShips() const;
    int ShipCount() const;
    bool IsUnlocked(const std::string& shipId) const;
    bool AnyPrestige() const;
    bool AnyTalent() const;
    bool AnyHero() const;
    // The five pages of the navigation bar that their buttons' rules open.
    int OpenPages() const;
    // Each attacking ship's share of the total damage now, by ship id; empty while nothing deals damage.
    std::map<std::string, double> DamageShares() const;
    // A line per ship: built or not, tier, prestige level and each upgrade's level of its top.
    std::vector<std::string> ShipSummary() const;
    // Claimed and configured missions of the claimable chain.
    std::pair<int, int> ClaimedMissions() const;
    inventory::IInventoryItemCollection& Inventory() const { return *inventory_; }
    // The stats by id as numbers, for the value watch.
    std::vector<std::pair<std::string, BigDouble>> StatValues() const;

private:
    struct Buy;

    template <typename T>
    std::shared_ptr<T> Find(std::string_view feature, const bootstrap::BindingKey& key = {});

    int Claim();
    int Prestige();
    int SpendMetaCurrencies();
    int SpendShards(bool& anythingAffordable);
    std::vector<Buy> ShardBuys();
    BigDouble StatValue(std::string_view id) const;
    int32_t Count(std::string_view id) const;
    // Held now, or ever held before: what opens a page of the navigation bar.
    bool Held(std::string_view id) const;
    BigDouble ShipDps(const ships::IBuilding& ship) const;
    // The damage a second the upgrade's next level adds to its ship, or zero when it cannot be told.
    BigDouble UpgradeGain(const ships::IBuilding& ship, const level_upgrades::LevelUpgradePtr& upgrade) const;

    game::HeadlessGame& game_;
    std::vector<std::string> missing_;
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    std::shared_ptr<ships::BuildingsById> ships_;
    std::shared_ptr<game::StatPropertiesById> stats_;
    std::shared_ptr<levels::ILevelController> levels_;
    std::shared_ptr<level_upgrades::ILevelUpgradeLevelController> upgradeLevels_;
    std::shared_ptr<level_upgrades::ILevelUpgradeUnlockableProvider> unlockable_;
    std::shared_ptr<damage_statistics::IDamageStatProvider> damage_;
    std::shared_ptr<idle_income::IIdleIncomeController> idleIncome_;
    std::shared_ptr<claimable_missions::IClaimableMissionCollectionController> missions_;
    std::shared_ptr<space_exploration::ISpaceExplorationMissionCollectionController> exploration_;
    std::shared_ptr<space_exploration::RocketUpgradesById> rocketUpgrades_;
    std::shared_ptr<talents::ITalentCollectionController> talents_;
    std::shared_ptr<heroes::HeroesById> heroes_;
    std::shared_ptr<heroes::IBuildingModifierHeroGachaController> gacha_;
    std::shared_ptr<equipment::EquipmentById> equipment_;
    std::shared_ptr<equipment::IEquipmentItemLevelController> equipmentLevels_;
    bool anyPrestige_ = false;
};

}  // namespace px::pacing

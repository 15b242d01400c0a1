#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/inventory/inventory_item_presentation_config.h"
#include "common/inventory/starting_inventory_config.h"
#include "common/sheets/sheet_error.h"
#include "common/sheets/table.h"
#include "game/bootstrapping/game_content_ads.h"
#include "game/bootstrapping/game_content_cloud.h"
#include "game/bootstrapping/game_content_equipment.h"
#include "game/bootstrapping/game_content_heroes.h"
#include "game/bootstrapping/game_content_live_ops.h"
#include "game/bootstrapping/game_content_missions.h"
#include "game/bootstrapping/game_content_talents.h"
#include "game/domain/anomalies/weakspot_config.h"
#include "game/domain/damage_statistics/damage_stat_config.h"
#include "game/domain/drones/attacker_drone_config.h"
#include "game/domain/energy/energy_config.h"
#include "game/domain/extractors/extractor_config.h"
#include "game/domain/idle_income/idle_income_config.h"
#include "game/domain/level_upgrades/level_upgrade_config.h"
#include "game/domain/levels/level_config.h"
#include "game/domain/onboarding/onboarding_config.h"
#include "game/domain/prestige/prestige_config.h"
#include "game/domain/ships/building_config.h"
#include "game/domain/shop/shop_config.h"

namespace px::game {

// Content that cannot be used: a sheet that is missing or does not read. The message names the file (relative to
// the content folder), the row when one is at fault, the column and what is wrong.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const sheets::SheetError& error);
    ContentError(std::string file, int row, std::string problem);

    const std::string& File() const { return file_; }
    // Counted from 1 with the header as row 1; 0 when no single row is at fault.
    int Row() const { return row_; }
    // What is wrong, with the column when one is at fault, without the file and row.
    const std::string& Problem() const { return problem_; }

private:
    std::string file_;
    int row_;
    std::string problem_;
};

// The sheet files under the content folder.
struct ContentFiles {
    static constexpr std::string_view Levels = "sheets/levels.csv";
    static constexpr std::string_view DamageStatistics = "sheets/damage_statistics.csv";
    static constexpr std::string_view Weakspots = "sheets/weakspots.csv";
    static constexpr std::string_view Extractors = "sheets/extractors.csv";
    static constexpr std::string_view Drones = "sheets/drones.csv";
    static constexpr std::string_view Prestige = "sheets/prestige.csv";
    static constexpr std::string_view Ships = "sheets/ships.csv";
    static constexpr std::string_view LevelUpgrades = "sheets/level_upgrades.csv";
    static constexpr std::string_view StartingInventory = "sheets/starting_inventory.csv";
    static constexpr std::string_view ItemPresentations = "sheets/item_presentations.csv";
    static constexpr std::string_view IdleIncome = "sheets/idle_income.csv";
    static constexpr std::string_view Energy = "sheets/energy.csv";
    static constexpr std::string_view ShopOffers = "sheets/shop_offers.csv";
    static constexpr std::string_view ShopExchangeOffers = "sheets/shop_exchange_offers.csv";
    static constexpr std::string_view Onboarding = "sheets/onboarding.csv";
    static constexpr std::string_view OnboardingPointers = "sheets/onboarding_pointers.csv";
    static constexpr std::string_view OnboardingDialogues = "sheets/onboarding_dialogues.csv";
};

// Every configuration record of the content, as read from its sheets, with the sheets themselves so that a check
// can name the row a value came from.
struct GameContentRecords {
    levels::LevelConfigCollection levels;
    damage_statistics::DamageStatConfig damageStatistics;
    anomalies::WeakspotConfig weakspots;
    extractors::ExtractorConfig extractor;
    drones::AttackerDroneConfig drone;
    prestige::PrestigeConfig prestige;
    inventory::StartingInventoryConfig startingInventory;
    idle_income::IdleIncomeConfig idleIncome;
    onboarding::OnboardingConfig onboarding;
    energy::EnergyConfig energy;
    // In sheet order.
    std::vector<inventory::InventoryItemPresentationConfig> itemPresentations;
    // One per ship id, in the order of ids::BuildingIds::All, each of its ship's own record type.
    std::vector<std::shared_ptr<const ships::BuildingConfig>> ships;
    // In sheet order, each a ProcessingPipelineLevelUpgradeConfig or an AwardItemLevelUpgradeConfig.
    std::vector<std::shared_ptr<const level_upgrades::LevelUpgradeConfig>> levelUpgrades;
    AdsContent ads;
    MissionsContent missions;
    LiveOpsContent liveOps;
    CloudContent cloud;
    TalentContent talents;
    EquipmentContent equipment;
    HeroContent heroes;
    shop::ShopConfig shop;
    // By the names of ContentFiles.
    std::map<std::string, sheets::Table, std::less<>> tables;

    const ships::BuildingConfig* FindShip(std::string_view id) const;
    const level_upgrades::LevelUpgradeConfig* FindLevelUpgrade(std::string_view id) const;
    // The first row of the item keyed by `key` in the file's sheet, 0 when there is none.
    int RowOf(std::string_view file, std::string_view keyColumn, std::string_view key) const;
};

// The level upgrade kinds, by the sheet's "Kind" column.
struct LevelUpgradeKinds {
    static constexpr std::string_view Stat = "Stat";
    static constexpr std::string_view AwardItem = "AwardItem";
};

// Reads every sheet of content/ into its record. Throws ContentError at the first file that is missing or does
// not read.
GameContentRecords ReadGameContentRecords(const std::filesystem::path& contentFolder);

}  // namespace px::game

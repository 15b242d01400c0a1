#pragma once

#include <exception>
#include <filesystem>
#include <memory>
#include <vector>

#include "common/crafting_rarities/equipment_crafting_item_rarity.h"
#include "common/dependency_injection/binding_observer.h"
#include "game/bootstrapping/game_content_ads.h"
#include "game/bootstrapping/game_content_records.h"

namespace px::game {

// The configuration assets of the game, each holding one record of content/ as its stored default, for the
// container to bind by value type and Id:
// - LevelConfigCollection, DamageStatConfig, WeakspotConfig, PrestigeConfig, StartingInventoryConfig and
//   IdleIncomeConfig and EnergyConfig, Id empty;
// - ExtractorConfig "OrbitingAttacker" and AttackerDroneConfig "AttackerDrone";
// - an InventoryItemPresentationConfig per item, keyed by its type id;
// - every level upgrade under its own record type (ProcessingPipelineLevelUpgradeConfig or
//   AwardItemLevelUpgradeConfig), keyed by its id;
// - every ship under its own record type, keyed by its ship id: MissionControlConfig "Mothership",
//   DroneHubBuildingConfig, SanctuaryBuildingConfig, ResearchBuildingConfig "Researchship",
//   RocketHubBuildingConfig, KineticStrikerBuildingConfig, AsteroidDrillBuildingConfig, and AttackBuildingConfig
//   for "SolarMirrorBuilding", "LaserBuilding" and "AntiMatterReactorBuilding";
// - every talent under its kind's own record type, keyed by its id, and each tab's TabTalentCollectionConfig, keyed
//   by its tab id;
// - the equipment and the heroes: see AddEquipmentAssets and AddHeroAssets.
struct GameContent {
    std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> assets;
    // For the composition root's settings.
    crafting_rarities::EquipmentCraftingItemRarities craftingRarities;
    ServicesConfig services;
};

// One asset per record of `records`.
GameContent MakeGameContent(const GameContentRecords& records);

// Reads content/ and makes its assets. Throws ContentError, naming the file, the row and what is wrong, at the
// first sheet that is missing or does not read.
GameContent LoadGameContent(const std::filesystem::path& contentFolder);

// For the program's entry: logs the error of content that failed to load as an error and returns the exit status
// the game ends with (1).
int ReportContentError(const std::exception& error);

}  // namespace px::game

/*
 * Builds the configuration of a tiny game as values in code and returns it as one list of binding
 * observers. SmallContent fills a single vector from top to bottom: Asset wraps each config, and
 * the ads, mission and talent helpers contribute to the same list. Plain strings tie the entries
 * together, since buildings, missions and talents name upgrades, stats and items by id, so an id
 * changed in one place has to change wherever it is named. The numbers are small and round so that
 * a test can work out its expected results by hand.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/dependency_injection/binding_observer.h"
#include "common/inventory/inventory_item_presentation_config.h"
#include "common/inventory/serializable_inventory_item_collection.h"
#include "common/inventory/starting_inventory_config.h"
#include "common/reactive_assets/reactive_asset.h"
#include "game/bootstrapping/small_talent_content.h"
#include "game/domain/anomalies/weakspot_config.h"
#include "game/domain/damage_statistics/damage_stat_config.h"
#include "game/domain/drones/attacker_drone_config.h"
#include "game/domain/equipment/equipment_config.h"
#include "game/domain/equipment/equipment_set_config.h"
#include "game/domain/extractors/extractor_config.h"
#include "game/domain/heroes/building_modifier_hero_collection_config.h"
#include "game/domain/heroes/building_modifier_hero_gacha_config.h"
#include "game/domain/idle_income/idle_income_config.h"
#include "game/domain/ids/attacker_ids.h"
#include "game/domain/ids/building_ids.h"
#include "game/domain/level_upgrades/level_upgrade_config.h"
#include "game/domain/levels/level_config.h"
#include "game/domain/onboarding/onboarding_config.h"
#include "game/domain/prestige/prestige_config.h"
#include "game/domain/ships/building_config.h"
#include "game/domain/shop/shop_config.h"
#include "small_ads_content.h"
#include "small_mission_content.h"

namespace px::game::testing {

using Assets = std::vector<std::shared_ptr<dependency_injection::IBindingObserver>>;

// The type of the argument decides which ReactiveAsset is made, so callers pass the concrete
// config and not a base of it. Configs of which the list holds one can leave out the id; several
// of one type, such as the item presentations, each bring their own. The value is taken by copy
// and then moved, so passing a named variable leaves it intact while std::move hands it over.
template <typename T>
std::shared_ptr<dependency_injection::IBindingObserver> Asset(T value, std::string id = {}) {
    using A = reactive_assets::ReactiveAsset<T>;
    // The value travels as the asset's default with useDefaultValue switched on, and the pointer
    // is returned as the observer base so that assets of different types fit in one vector.
    return std::make_shared<A>(
        typename A::Settings{.id = std::move(id), .defaultValue = std::move(value), .useDefaultValue = true});
}

// Uses the fourth group of the collection, whose amounts are BigDouble; "hard-currency" goes into
// the second group with whole numbers. Shards(50) gives one entry of 50 "shards" and leaves the
// other three groups empty.
inline inventory::SerializableInventoryItemCollection Shards(double amount) {
    return inventory::SerializableInventoryItemCollection({}, {}, {}, {{"shards", BigDouble(amount)}});
}

// A whole game in miniature: three levels, every ship cheap and quick, one upgrade for the kinetic striker, a gift of
// the mothership and the sanctuary's default upgrade, five "hard-currency" to start with.
inline Assets SmallContent() {
    using namespace ships;
    using ids::BuildingIds;
    Assets assets;

    // Starts with one default row at index 0, so the three real levels land at indices 1, 2 and 3
    // with 100, 1000 and 10000 health. Without it each level would sit one index lower.
    std::vector<levels::LevelConfig> levelRows(1);
    for (double health : {100.0, 1000.0, 10000.0}) {
        levelRows.push_back(
            {.morvantisHealth = BigDouble(health),
             .startScale = 1,
             .targetScale = 0.5f,
             .completionRewards = inventory::SerializableInventoryItemCollection({}, {{"hard-currency", 1}}, {}, {})});
    }
    assets.push_back(Asset(levels::LevelConfigCollection(std::move(levelRows))));

    // The rows come from the id list itself, so an attacker added there gets its row without a
    // change here.
    damage_statistics::DamageStatConfig damageStats;
    for (std::string_view source : ids::AttackerIds::All) damageStats.damageStats.push_back({std::string(source), ""});
    assets.push_back(Asset(damageStats));
    assets.push_back(
        Asset(anomalies::WeakspotConfig{.baseDamage = BigDouble(20), .weakspotBaseLifetimeRange = {1, 2}}));

    // Each ship gets the same three rows, in which both numbers equal the row's index: 0 and 0, 1
    // and 1, 2 and 2.
    std::vector<prestige::PrestigeBuildingConfig> prestigeTables;
    for (std::string_view ship : BuildingIds::All) {
        prestigeTables.push_back(
            {std::string(ship),
             {{BigDouble(0), BigDouble(0)}, {BigDouble(1), BigDouble(1)}, {BigDouble(2), BigDouble(2)}}});
    }
    assets.push_back(Asset(prestige::PrestigeConfig(std::move(prestigeTables), {})));

    // Five covers the single shop exchange below, which costs 3, and leaves 2; a second exchange
    // needs more to be earned first.
    assets.push_back(Asset(inventory::StartingInventoryConfig{
        .startingInventory = inventory::SerializableInventoryItemCollection({}, {{"hard-currency", 5}}, {}, {})}));
    // The item's id serves as type id, both names, sprite and asset id, so a text that shows an
    // item's name shows the raw id.
    for (const char* item : {"shards", "hard-currency", "singularity"}) {
        assets.push_back(Asset(
            inventory::InventoryItemPresentationConfig{
                .typeId = item, .singular = item, .plural = item, .sprite = item},
            item));
    }

    // The id is given twice, once inside the config and once to the asset. Three damage a tick at
    // two ticks a second makes 6 a second before any modifier.
    assets.push_back(Asset(extractors::ExtractorConfig{.id = "OrbitingAttacker",
                                                       .orbitRadiusRange = {2, 3},
                                                       .orbitSpeed = 1,
                                                       .damagePerTick = BigDouble(3),
                                                       .damageTicksPerSecond = 2,
                                                       .attackTravelSpeed = 20},
                           "OrbitingAttacker"));
    assets.push_back(Asset(drones::AttackerDroneConfig{.id = "AttackerDrone",
                                                       .movementSpeed = 0.5f,
                                                       .anomalySpawnsPerAttackDuration = 2,
                                                       .attackCooldownSeconds = 1,
                                                       .attackDurationSeconds = 1,
                                                       .attackTravelSpeed = 20,
                                                       .flyToOrbitMovementSpeed = 20},
                           "AttackerDrone"));

    // No equipment and no heroes.
    assets.push_back(Asset(equipment::EquipmentConfigCollection()));
    // The empty collections are still added, so that the list holds an asset of each of these
    // types and a reader gets a value with nothing in it.
    assets.push_back(Asset(equipment::EquipmentSetConfigCollection()));
    assets.push_back(Asset(heroes::BuildingModifierHeroCollectionConfig()));
    assets.push_back(Asset(heroes::BuildingModifierHeroGachaConfig()));

    // Ten "shards" is also the unlock cost that `common` gives each building below, so the two
    // figures belong together.
    assets.push_back(Asset(onboarding::OnboardingConfig{.preTapDialogue = {.texts = {"Tap the crystal."}},
                                                        .shardsRequiredToOpenPopUp = BigDouble(10),
                                                        .postBuyWorkerDialogue = {.texts = {"Hire an extractor."}},
                                                        .extractorFocusCameraDuration = 1}));

    // The cap of 3600 seconds is the base for the "MaxIdleTimeSeconds" track in
    // AddSmallMissionContent, whose second level adds 600 and so makes it 4200.
    assets.push_back(Asset(idle_income::IdleIncomeConfig{
        .maxIdleTimeSeconds = 3600, .minIdleTimeSeconds = 60, .dpsMultiplier = BigDouble(0.5)}));

    // Costs and levels are parallel lists indexed by level. Index 0 is the state before any
    // purchase, with no cost and no modifier; index 1 costs 50 "shards" and carries the modifier
    // of 5. The two lists have to keep the same length when a level is added.
    const auto upgrade = [](std::string id, std::string stat) {
        level_upgrades::ProcessingPipelineLevelUpgradeConfig config;
        config.id = std::move(id);
        config.ascensionTiers = {1};
        config.levelUpCosts = {{}, Shards(50)};
        config.levels = {{}, {{{.id = std::move(stat), .value = BigDouble(5)}}}};
        return config;
    };
    // The striker and the sanctuary further down list these same ids, so a rename has to be made
    // in both places.
    assets.push_back(Asset(upgrade("KineticStrikerDamageUp", "KineticStrikerDamage"), "KineticStrikerDamageUp"));
    assets.push_back(Asset(upgrade("SanctuaryBoostExtractors", "OrbitingAttackerDamage"), "SanctuaryBoostExtractors"));

    // Built like the upgrades above, with an empty index 0 and a level 1 for 20 "shards", but its
    // levels hold items instead of modifiers, hence the other config type. The second claimable
    // mission asks for level 1 of this id, which is the highest there is.
    level_upgrades::AwardItemLevelUpgradeConfig award;
    award.id = "MothershipGift";
    award.ascensionTiers = {1};
    award.levelUpCosts = {{}, Shards(20)};
    award.levels = {{}, {inventory::SerializableInventoryItemCollection({}, {{"hard-currency", 1}}, {}, {})}};
    assets.push_back(Asset(std::move(award), "MothershipGift"));

    // Takes the base by reference, so it can fill in the shared fields of whichever building
    // config it is given. The tier costs are 0, 0 and 100 at indices 0, 1 and 2; the mission
    // "MothershipTier2" needs index 2 to exist.
    const auto common = [](BuildingConfig& config, std::string_view id) {
        config.id = std::string(id);
        config.shardUnlockCost = {"shards", BigDouble(10)};
        config.tierUpShardCosts = {{"shards", BigDouble(0)}, {"shards", BigDouble(0)}, {"shards", BigDouble(100)}};
    };
    // Config is deduced as the concrete type and passed on to Asset as such. A plain
    // BuildingConfig parameter would slice off the fields of the derived type and give all ships
    // one asset type. `common` runs before the move and overwrites the id and costs, so setting
    // those on a config beforehand has no effect.
    const auto add = [&]<typename Config>(Config config, std::string_view id) {
        common(config, id);
        assets.push_back(Asset(std::move(config), std::string(id)));
    };
    MissionControlConfig mothership;
    mothership.levelUpgradeIds = {"MothershipGift"};
    add(std::move(mothership), BuildingIds::MissionControlBuilding);
    add(DroneHubBuildingConfig(), BuildingIds::DroneHubBuilding);
    SanctuaryBuildingConfig sanctuary;
    sanctuary.sanctuaryUpgradeIds = {"SanctuaryBoostExtractors"};
    add(std::move(sanctuary), BuildingIds::SanctuaryBuilding);
    add(ResearchBuildingConfig(), BuildingIds::ResearchBuilding);
    RocketHubBuildingConfig rocketHub;
    rocketHub.damagePerTick = BigDouble(5);
    rocketHub.ticksPerSecond = 1;
    rocketHub.attackTravelSpeed = 20;
    add(std::move(rocketHub), BuildingIds::RocketHubBuilding);
    // "KineticStrikerDamage" is the stat with several sources in this content: level 1 of the
    // upgrade brings 5, the talents "Sharpen" and "Hone" bring 5 and 1. Changing the 5 per rod
    // shifts the expected damage in tests of any of them.
    KineticStrikerBuildingConfig striker;
    striker.levelUpgradeIds = {"KineticStrikerDamageUp"};
    striker.damagePerRod = BigDouble(5);
    striker.attackDurationSeconds = 1;
    striker.reloadTimeSeconds = 1;
    striker.attackTravelSpeed = 20;
    add(std::move(striker), BuildingIds::KineticStrikerBuilding);
    // Three ticks of 2 make 6 damage in an attack of one second, followed by a second of cooldown.
    AsteroidDrillBuildingConfig drill;
    drill.damagePerTick = BigDouble(2);
    drill.ticksPerAttackDuration = 3;
    drill.attackDurationSeconds = 1;
    drill.cooldownDurationSeconds = 1;
    drill.attackTravelSpeed = 20;
    add(std::move(drill), BuildingIds::AsteroidDrillBuilding);
    // These three ships share one config type, so the id alone tells their assets apart. The
    // config is made anew in each round because `add` takes it over. Its damage is stated per
    // attack duration, not per tick as for the drill.
    for (std::string_view id :
         {BuildingIds::SolarMirrorBuilding, BuildingIds::AntiMatterReactorBuilding, BuildingIds::LaserBuilding}) {
        AttackBuildingConfig attack;
        attack.attackDuration = 1;
        attack.cooldownDuration = 1;
        attack.attacksPerAttackDuration = 2;
        attack.damagePerAttackDuration = BigDouble(10);
        attack.attackTravelSpeed = 20;
        add(std::move(attack), id);
    }
    // The ads come as a range of their own, so their pointers are moved across one by one; the two
    // calls after it append to the list directly.
    for (auto& ad : SmallAdsContent()) assets.push_back(std::move(ad));
    AddSmallMissionContent(assets);
    AddSmallTalentContent(assets);
    // A daily claim of ten "hard-currency" and one exchange of "shards" for three.
    assets.push_back(
        Asset(shop::ShopConfig{.hardCurrencyOffers = {{.id = "daily",
                                                       .title = "Daily",
                                                       .rewards = inventory::SerializableInventoryItemCollection(
                                                           {}, {{"hard-currency", 10}}, {}, {})}},
                               .resourceExchangeOffers = {{.title = "Shards",
                                                           .hardCurrencyCost = 3,
                                                           .rewardCurrencyId = "shards",
                                                           .minRewardAmount = BigDouble(100),
                                                           .maxRewardAmount = BigDouble(1e9),
                                                           .rewardScalingValue = BigDouble(60)}}}));
    return assets;
}

}  // namespace px::game::testing

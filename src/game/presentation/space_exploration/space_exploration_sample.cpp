/*
 * Builds a complete exploration in memory and publishes it through the slots of `assets`. The
 * constructor works upward by dependency: stats and inventory first, then the upgrade tracks and
 * the rocket that use both, then the missions, which read the rocket speed, and last the chain
 * over the missions. The stats, the inventory and the missions are shared objects, so a change
 * made through one holder shows in the others. The chosen state decides the starting amounts, the
 * saved mission times and the chain's saved state. The destructor disposes in the opposite order.
 */
#include "game/presentation/space_exploration/space_exploration_sample.h"

#include <span>
#include <string>

#include "common/crafting_rarities/random_equipment_crafting_item_handler.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/processing_pipelines/processing_pipeline_stat_property.h"
#include "game/domain/space_exploration/rocket_stats.h"

namespace px::presentation::explore {

namespace {

using namespace px::space_exploration;
using processing_pipelines::Mode;
using processing_pipelines::ProcessingPipelineStat;
using processing_pipelines::ProcessingPipelineStatProperty;

// Leaves every reward as it is: the sample's missions pay named crafting items only.
class KeptCraftingItems final : public crafting_rarities::IRandomEquipmentCraftingItemHandler {
public:
    // Copies the span into a new vector, so the result does not depend on the caller's storage.
    // Order and duplicates are kept, and an empty span gives an empty vector.
    std::vector<inventory::InventoryItem> Resolve(std::span<const inventory::InventoryItem> items) override {
        return {items.begin(), items.end()};
    }
};

// Places the whole-number stacks in the second of the collection's four groups and leaves the
// other three empty.
inventory::SerializableInventoryItemCollection Crafting(std::vector<inventory::StackableInventoryItem<int32_t>> items) {
    return inventory::SerializableInventoryItemCollection({}, std::move(items), {}, {});
}

// Turns a list of modifier rows into a track's levels: the index of a row is its level, so the
// first row describes the track before any upgrade. The rows are taken by value because each is
// moved into its level.
SpaceExplorationMissionRocketUpgradeConfig Track(std::string id, std::string name, std::string icon,
                                                 std::vector<std::vector<RocketModifierConfig>> rows) {
    SpaceExplorationMissionRocketUpgradeConfig config{
        .id = std::move(id), .displayName = std::move(name), .icon = std::move(icon)};
    for (size_t level = 0; level < rows.size(); ++level) {
        // Prices grow with the square of the level and the rocket xp grows in step with it: level
        // 1 costs 250 for 20 xp, level 2 costs 1000 for 40 and level 3 costs 2250 for 60. Level 0
        // costs and pays nothing.
        const double price = level == 0 ? 0 : 250.0 * static_cast<double>(level * level);
        config.levels.push_back({.rocketXpReward = level == 0 ? 0 : static_cast<int32_t>(20 * level),
                                 .levelUpCost = {"soft-currency", BigDouble(price)},
                                 .modifiers = std::move(rows[level])});
    }
    return config;
}

// One builder serves all the looks. Each call of `add` sets the same five fields again, so none of
// them carries over from the item before.
std::shared_ptr<inventory::IInventoryItemPresentationProvider> Looks() {
    inventory::InventoryItemPresentationConfig::Builder builder;
    std::vector<inventory::InventoryItemPresentationConfig> looks;
    const auto add = [&](std::string id, const std::string& name, const std::string& sprite) {
        looks.push_back(builder.SetTypeId(std::move(id))
                            .SetSingular(name)
                            .SetPlural(name)
                            .SetSprite(sprite)
                            .SetTextSpriteTag("<sprite name=" + sprite + ">")
                            .Build());
    };
    add("soft-currency", "Coins", "currency-soft");
    add("hero-xp", "Hero XP", "currency-hero-xp");
    add("rocket-xp", "Rocket XP", "currency-rocket-xp");
    // Ids 0 to 15 share one name and icon. They cover the mission rewards, which use 1 to 5, and
    // the waiting loot, which also uses 9.
    for (int i = 0; i < 16; ++i) add("equipment-crafting-item-" + std::to_string(i), "Material", "icon-equipment");
    return std::make_shared<inventory::InventoryItemPresentationProvider>(looks);
}

}  // namespace

SpaceExplorationSample::SpaceExplorationSample(const app::Clock& clock, State state, SpaceExplorationAssets slots)
    : assets(std::move(slots)),
      inventory(std::make_shared<inventory::InventoryItemCollection>()),
      time(std::make_shared<time_provider::TimeProvider>(clock)),
      upgrades(std::make_shared<RocketUpgradesById>()),
      stats(std::make_shared<StatPropertiesById>()) {
    // Two maps over the same stat objects: this one goes to the tracks and the rocket, while
    // `stats` wraps each stat in a property for the presentation. An id must be in both, which is
    // why `addStat` fills them together.
    auto domainStats = std::make_shared<StatsById>();
    // The type of the base value picks the type of the stat, so `int32_t{60}` makes a whole-number
    // stat. The base itself is handed to the property, not to the stat.
    const auto addStat = [&]<typename T>(std::string id, T base) {
        auto stat = std::make_shared<ProcessingPipelineStat<T>>();
        domainStats->emplace(id, stat);
        stats->TryAdd(id, std::make_shared<ProcessingPipelineStatProperty<T>>(id, stat, base));
    };
    // This one has to be a BigDouble, since the cast to its property further down depends on it.
    addStat(std::string(RocketSpeedStatId), BigDouble(0.0));
    addStat(std::string("MaxIdleTimeSeconds"), int32_t{7200});
    // The four rarity weights add up to 100 before any upgrade.
    addStat(std::string("CraftingItemRarityWeight-Essential"), int32_t{60});
    addStat(std::string("CraftingItemRarityWeight-Rare"), int32_t{30});
    addStat(std::string("CraftingItemRarityWeight-Epic"), int32_t{9});
    addStat(std::string("CraftingItemRarityWeight-Legendary"), int32_t{1});

    const bool charted = state == State::Charted;
    const bool underWay = state == State::UnderWay;
    // Fresh and charted both start from zero. Under way, 1200 coins cover a level 1 price of 250
    // or a level 2 price of 1000, but not the two together.
    inventory->Add(inventory::StackableInventoryItem<BigDouble>("soft-currency", BigDouble(underWay ? 1200.0 : 0.0)),
                   "");
    // 40 rocket xp lies between the 0 asked by the first tier and the 100 asked by the second.
    inventory->Add(inventory::StackableInventoryItem<int32_t>(std::string(RocketXpItemId), underWay ? 40 : 0), "");

    const auto add = [](std::string stat, double value, Mode mode) {
        return RocketModifierConfig{.id = std::move(stat), .value = BigDouble(value), .mode = mode};
    };
    const std::string speed(RocketSpeedStatId);
    // The rows at level 0 carry the value 0, so a track that has not been upgraded changes
    // nothing. The first two tracks use the id of the stat they move; "LuckyChance" is a track id
    // only, and its rows name the rarity weights instead.
    const std::vector<SpaceExplorationMissionRocketUpgradeConfig> trackConfigs = {
        Track(speed, "Engines", "icon-rocket-engines",
              {{add(speed, 0, Mode::AddToMultiplier)},
               {add(speed, 0.1, Mode::AddToMultiplier)},
               {add(speed, 0.25, Mode::AddToMultiplier)},
               {add(speed, 0.5, Mode::AddToMultiplier)}}),
        Track("MaxIdleTimeSeconds", "Autopilot", "icon-rocket-autopilot",
              {{add("MaxIdleTimeSeconds", 0, Mode::Add)},
               {add("MaxIdleTimeSeconds", 1800, Mode::Add)},
               {add("MaxIdleTimeSeconds", 3600, Mode::Add)}}),
        Track("LuckyChance", "Lucky Star", "icon-rocket-luck",
              {{add("CraftingItemRarityWeight-Epic", 0, Mode::Add)},
               {add("CraftingItemRarityWeight-Epic", 5, Mode::Add),
                add("CraftingItemRarityWeight-Legendary", 1, Mode::Add)},
               {add("CraftingItemRarityWeight-Epic", 10, Mode::Add),
                add("CraftingItemRarityWeight-Legendary", 2, Mode::Add)}}),
    };
    // Every track starts at level 0 except the autopilot, which starts at level 1 when under way.
    // A track is initialized before it is put in `upgrades`, and `tracks_` keeps it for the
    // destructor to dispose.
    for (const auto& config : trackConfigs) {
        auto track = std::make_shared<SpaceExplorationMissionRocketUpgrade>(
            std::make_shared<const SpaceExplorationMissionRocketUpgradeConfig>(config), inventory, domainStats,
            underWay && config.id == "MaxIdleTimeSeconds" ? 1 : 0);
        track->Initialize();
        tracks_.push_back(track);
        upgrades->TryAdd(config.id, track);
    }

    auto rocketConfig = std::make_shared<SpaceExplorationMissionRocketConfig>();
    // Tiers are indexed by their number from 1, so entry 0 stays default-constructed.
    rocketConfig->tiers.resize(4);
    rocketConfig->tiers[1] = {.displayName = "Scout",
                              .explorationSpeed = BigDouble(1.0),
                              .rocketSprite = {"rocket-tier-1", "rocket-tier-1-b"},
                              .rocketXpRequired = 0};
    rocketConfig->tiers[2] = {.displayName = "Courier",
                              .explorationSpeed = BigDouble(1.5),
                              .rocketSprite = {"rocket-tier-2", "rocket-tier-2-b"},
                              .rocketXpRequired = 100};
    rocketConfig->tiers[3] = {.displayName = "Cruiser",
                              .explorationSpeed = BigDouble(2.0),
                              .rocketSprite = {"rocket-tier-3", "rocket-tier-3-b"},
                              .rocketXpRequired = 300};
    rocket = std::make_shared<SpaceExplorationMissionRocket>(rocketConfig, domainStats, inventory);
    rocket->Initialize();

    // The map holds properties by their common base, so the typed one has to be recovered. A
    // reference cast throws `std::bad_cast` if the stat was added with another type.
    auto& speedProperty = dynamic_cast<ProcessingPipelineStatProperty<BigDouble>&>(*stats->At(speed));
    // The pointer aims at the read-only view inside the property but shares ownership of the
    // property itself, so the view stays valid for as long as a mission holds it.
    const std::shared_ptr<const rx::ReadOnlyProperty<BigDouble>> speedValue(stats->At(speed),
                                                                            &speedProperty.AsReadOnly());
    // The time is read once, so all the stamps below are measured from the same moment; negative
    // seconds lie in the past.
    const DateTimeOffset now = time->GetNowUtc();
    const auto at = [&](double seconds) {
        return DateTimeOffset::FromUtc(now.UtcDateTime() + TimeSpan::FromSeconds(seconds));
    };
    const char* names[] = {"Low orbit", "The near moon", "Debris field", "Red dunes", "Ice ring"};
    MissionsByPosition byPosition;
    // The upper bound has to match the length of `names`. Position 3, for example, lasts 360
    // seconds and pays 30 hero xp and one "equipment-crafting-item-3".
    for (int32_t position = 1; position <= 5; ++position) {
        auto config = std::make_shared<SpaceExplorationMissionConfig>(SpaceExplorationMissionConfig{
            .positionIndex = position,
            .displayName = names[position - 1],
            .missionDuration = BigDouble(120.0 * position),
            .completionRewards = Crafting({{"equipment-crafting-item-" + std::to_string(position), 1}}),
            .heroXpReward = 10 * position});
        // Stays at its defaults for a mission that has not flown: all five when fresh, positions 3
        // to 5 when under way.
        SpaceExplorationMissionController::SavedState saved;
        if (charted) {
            // The flights follow one another without overlap. Mission 4 runs from 1680 to 1200
            // seconds ago, and mission 5 from 1200 to 600 seconds ago, each for exactly its own
            // duration.
            saved = {.isInProgress = false,
                     .completionTimestampUtc = at(-600.0 * (6 - position)),
                     .startTimestampUtc = at(-600.0 * (6 - position) - 120.0 * position),
                     .isCompleted = true};
        } else if (underWay && position == 1) {
            // Started 180 seconds ago and landed 60 seconds ago, which matches its duration of
            // 120.
            saved = {.isInProgress = false,
                     .completionTimestampUtc = at(-60),
                     .startTimestampUtc = at(-180),
                     .isCompleted = true};
        } else if (underWay && position == 2) {
            // A quarter of the flight is done: 60 of its 240 seconds have passed and 180 remain.
            saved = {.isInProgress = true, .completionTimestampUtc = at(180), .startTimestampUtc = at(-60)};
        }
        auto mission = std::make_shared<SpaceExplorationMissionController>(config, time, speedValue, saved);
        mission->Initialize();
        missions.push_back(mission);
        byPosition.TryAdd(position, mission);
    }

    // Loot still to be claimed is kept apart from the player's inventory. Its first stack equals
    // the reward of mission 1, and the 10 hero xp passed to the chain below equals that mission's
    // too.
    auto claimable = std::make_shared<inventory::InventoryItemCollection>();
    if (underWay) {
        claimable->Add(inventory::StackableInventoryItem<int32_t>("equipment-crafting-item-1", 1), "");
        claimable->Add(inventory::StackableInventoryItem<int32_t>("equipment-crafting-item-9", 2), "");
    }
    // The active index counts like the positions: 2 names the mission in flight, 0 goes with a
    // feature not yet started and -1 with a finished chain.
    chain = std::make_shared<SpaceExplorationMissionCollectionController>(
        byPosition, inventory,
        SpaceExplorationMissionCollectionController::SavedState{.activeMissionIndex = charted    ? -1
                                                                                      : underWay ? 2
                                                                                                 : 0,
                                                                .isFeatureStarted = underWay || charted,
                                                                .claimableHeroXp = underWay ? 10 : 0},
        claimable, std::make_shared<KeptCraftingItems>());
    chain->Initialize();

    // The slots are filled last, so whoever watches them receives objects that are already
    // initialized.
    assets.chain->SetValue(chain);
    assets.rocket->SetValue(rocket);
    assets.upgrades->SetValue(upgrades);
    assets.stats->SetValue(stats);
    assets.timeProvider->SetValue(time);
    assets.inventory->SetValue(inventory);
    assets.presentationProvider->SetValue(Looks());
}

SpaceExplorationSample::~SpaceExplorationSample() {
    // The chain goes before the missions it was built over, and the rocket and tracks follow once
    // no mission is left running on their speed.
    chain->Dispose();
    for (const auto& mission : missions) mission->Dispose();
    rocket->Dispose();
    for (const auto& track : tracks_) track->Dispose();
}

}  // namespace px::presentation::explore

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/modifier_handle.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/reactive_assets/reactive_asset.h"
#include "core/collections/insertion_ordered_map.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "game/domain/heroes/building_modifier_hero_collection_save_data.h"
#include "game/domain/heroes/building_modifier_hero_config.h"

namespace px::heroes {

using StatsById = std::map<std::string, std::shared_ptr<processing_pipelines::IProcessingPipelineStat>, std::less<>>;

// A hero as the pages, the draw and the set bonuses read it. Every flag notifies only on change.
class IBuildingModifierHero {
public:
    virtual ~IBuildingModifierHero() = default;

    virtual const BuildingModifierHeroConfig& Config() const = 0;
    virtual const rx::ReadOnlyProperty<int32_t>& Level() const = 0;
    virtual const rx::ReadOnlyProperty<int32_t>& StarLevel() const = 0;
    // Level at or above the cap of the current star level; true for a hero never unlocked.
    virtual const rx::ReadOnlyProperty<bool>& IsMaxLevel() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& IsMaxStarLevel() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& IsUnlocked() const = 0;
    // The ship has reached the hero's tier and the hero is not fully raised.
    virtual const rx::ReadOnlyProperty<bool>& IsAvailableInGacha() const = 0;
    // Unlocked, below the cap, and the next level's cost affordable; follows the "hero-xp" amount.
    virtual const rx::ReadOnlyProperty<bool>& CanLevelUp() const = 0;
    // Unlocked, at the cap, below the top star level, and the next star level's shards held.
    virtual const rx::ReadOnlyProperty<bool>& CanStarLevelUp() const = 0;
    // The first modifier of level max(level, 1); see equipment::DescribeModifier.
    virtual std::string GetStatDescription(int32_t level) const = 0;
    std::string GetStatDescriptionForCurrentLevel() const { return GetStatDescription(Level().Value()); }
    // Pays the next level's cost (all or nothing); false, changing nothing, when it cannot be paid. Throws
    // std::logic_error "Cannot level up a max level hero. {id}" at the cap.
    virtual bool TryLevelUp() = 0;
    // Pays the next star level's shards; false, changing nothing, when too few are held. Throws std::logic_error
    // "Cannot star level up a max star level hero. {id}" at the top, "Cannot star level up when not at max
    // level. {id}" below the cap.
    virtual bool TryStarLevelUp() = 0;
};

using HeroPtr = std::shared_ptr<IBuildingModifierHero>;
// In configuration order.
using HeroesById = InsertionOrderedMap<std::string, HeroPtr>;

// Applies the modifiers of its current level while unlocked, and unlocks itself at level 1 and star level 1 when
// its first shard arrives (inside the inventory's event). The shard is kept: it counts towards the first star
// level.
class BuildingModifierHero final : public IBuildingModifierHero,
                                   public initializables::IInitializable,
                                   public dependency_injection::IDisposable {
public:
    static constexpr std::string_view DescriptionFormat = "{0}: +{1}";
    static constexpr std::string_view DescriptionPercentageFormat = "{0}: +{1}%";

    // Follows `shipTier` from now on. Saved levels beyond the configured rows are taken as the last row.
    BuildingModifierHero(std::shared_ptr<const BuildingModifierHeroConfig> config,
                         std::shared_ptr<const StatsById> stats,
                         std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                         const rx::ReadOnlyProperty<int32_t>& shipTier, const BuildingModifierHeroSaveData& saved);
    ~BuildingModifierHero() override;

    const BuildingModifierHeroConfig& Config() const override { return *config_; }
    const rx::ReadOnlyProperty<int32_t>& Level() const override { return level_; }
    const rx::ReadOnlyProperty<int32_t>& StarLevel() const override { return starLevel_; }
    const rx::ReadOnlyProperty<bool>& IsMaxLevel() const override { return isMaxLevel_; }
    const rx::ReadOnlyProperty<bool>& IsMaxStarLevel() const override { return isMaxStarLevel_; }
    const rx::ReadOnlyProperty<bool>& IsUnlocked() const override { return isUnlocked_; }
    const rx::ReadOnlyProperty<bool>& IsAvailableInGacha() const override { return isAvailableInGacha_; }
    const rx::ReadOnlyProperty<bool>& CanLevelUp() const override { return canLevelUp_; }
    const rx::ReadOnlyProperty<bool>& CanStarLevelUp() const override { return canStarLevelUp_; }
    std::string GetStatDescription(int32_t level) const override;
    bool TryLevelUp() override;
    bool TryStarLevelUp() override;

    // Unlocks at level 1 and star level 1 when a shard is held; nothing once unlocked.
    void TryUnlock();
    // Applies the current level's modifiers and, for a locked hero, waits for its first shard. Throws
    // std::out_of_range for a modifier whose stat is not bound.
    void Initialize() override;
    void Dispose() override;

    // Do nothing: the debug menu's hooks.
    void DEBUG_StarLevelUp(int) {}
    void DEBUG_LevelUp(int) {}

private:
    bool ComputeIsMaxLevel() const;
    bool ComputeIsAvailableInGacha() const;
    bool ComputeCanLevelUp() const;
    bool ComputeCanStarLevelUp() const;
    void ApplyLevelModifiers();
    void RemoveLevelModifiers();

    std::shared_ptr<const BuildingModifierHeroConfig> config_;
    std::shared_ptr<const StatsById> stats_;
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    std::string shardId_;
    int32_t shipTier_ = 0;
    rx::Property<int32_t> level_;
    rx::Property<int32_t> starLevel_;
    rx::Property<bool> isUnlocked_;
    rx::Property<bool> isMaxLevel_;
    rx::Property<bool> isMaxStarLevel_;
    rx::Property<bool> isAvailableInGacha_;
    rx::Property<bool> canLevelUp_;
    rx::Property<bool> canStarLevelUp_;
    std::vector<processing_pipelines::ModifierHandle> levelModifiers_;
    // Last, so that they end before the values they update.
    rx::SubscriptionBag permanent_;
};

// One hero, such as the one selected on the hero pages.
using BuildingModifierHeroReactiveAsset = reactive_assets::ReactiveAsset<HeroPtr>;
// Every hero by id, for the views.
using BuildingModifierHeroesByIdDictionaryReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<HeroesById>>;

}  // namespace px::heroes

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/inventory/inventory_item.h"
#include "common/processing_pipelines/modifier_handle.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/reactive_assets/reactive_asset.h"
#include "core/collections/insertion_ordered_map.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "game/domain/equipment/equipment_config.h"

namespace px::equipment {

using StatsById = std::map<std::string, std::shared_ptr<processing_pipelines::IProcessingPipelineStat>, std::less<>>;

// One equipment item's level and the stat modifiers of that level.
class IEquipmentController {
public:
    virtual ~IEquipmentController() = default;

    virtual const EquipmentConfig& Config() const = 0;
    // 0 (locked) to the config's MaxLevel.
    virtual const rx::ReadOnlyProperty<int32_t>& Level() const = 0;
    // True while the level is above 0.
    virtual const rx::ReadOnlyProperty<bool>& IsUnlocked() const = 0;
    // The level row of the current level, valid until the level changes.
    virtual const EquipmentConfig::Level& CurrentLevelConfig() const = 0;
    // Raises the level by one without paying; the levelling service pays first. Throws std::logic_error "Cannot
    // level up equipment {id} because it is already at max level {max}" at the top.
    virtual void LevelUp() = 0;
    // The first modifier of level max(level, 1); see DescribeModifier. Throws std::out_of_range for a level
    // beyond the rows.
    virtual std::string GetStatDescription(int32_t level) const = 0;

    // The item as a reward is shown: a unique item whose id and type id are the config's id.
    inventory::InventoryItem AsInventoryItem() const { return inventory::SimpleInventoryItem(Config().id); }
};

using EquipmentPtr = std::shared_ptr<IEquipmentController>;
// In configuration order.
using EquipmentById = InsertionOrderedMap<std::string, EquipmentPtr>;

// Applies the modifiers of its current level while unlocked: a level change takes the previous level's away first,
// so the stat holds one level's values, never a sum.
class EquipmentController final : public IEquipmentController,
                                  public initializables::IInitializable,
                                  public dependency_injection::IDisposable {
public:
    // A saved level above the config's top (a configuration that lost levels) is taken as the top.
    EquipmentController(std::shared_ptr<const EquipmentConfig> config, std::shared_ptr<const StatsById> stats,
                        int32_t savedLevel);
    ~EquipmentController() override;

    const EquipmentConfig& Config() const override { return *config_; }
    const rx::ReadOnlyProperty<int32_t>& Level() const override { return level_; }
    const rx::ReadOnlyProperty<bool>& IsUnlocked() const override { return isUnlocked_; }
    const EquipmentConfig::Level& CurrentLevelConfig() const override;
    void LevelUp() override;
    std::string GetStatDescription(int32_t level) const override;

    // From now on the current level's modifiers are on their stats. Throws std::out_of_range for a modifier whose
    // stat is not bound.
    void Initialize() override;
    void Dispose() override;

private:
    void ApplyModifiers();
    void RemoveModifiers();

    std::shared_ptr<const EquipmentConfig> config_;
    std::shared_ptr<const StatsById> stats_;
    rx::Property<int32_t> level_;
    rx::DerivedProperty<bool> isUnlocked_;
    std::vector<processing_pipelines::ModifierHandle> handles_;
    rx::Subscription levelSubscription_;
};

// The item selected on the equipment page.
using EquipmentControllerReactiveAsset = reactive_assets::ReactiveAsset<EquipmentPtr>;

}  // namespace px::equipment

#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/inventory/serializable_inventory_item_collection.h"
#include "common/processing_pipelines/stat_value.h"
#include "common/sheets/table.h"

namespace px::levels {

// One round against the target.
struct LevelConfig {
    BigDouble morvantisHealth;
    // The target's scale at full and at zero health.
    float startScale = 0;
    float targetScale = 0;
    inventory::SerializableInventoryItemCollection completionRewards;
    // Applied to the "TapDamageDpsPercentage" stat for the level's duration.
    processing_pipelines::Mode tapDamageModifierMode = processing_pipelines::Mode::Add;
    BigDouble tapDamageModifierValue;

    bool operator==(const LevelConfig&) const = default;
};

// Entry 0 is an empty default, so level n reads entry n; levels run from 1 to MaxLevel.
class LevelConfigCollection {
public:
    LevelConfigCollection() = default;
    explicit LevelConfigCollection(std::vector<LevelConfig> levelConfigs) : levelConfigs_(std::move(levelConfigs)) {}

    // The empty default, then a level per row keyed by "Level", in sheet order. Throws sheets::SheetError.
    static LevelConfigCollection FromSheet(const sheets::Table& table);

    std::span<const LevelConfig> LevelConfigs() const { return levelConfigs_; }
    const LevelConfig& operator[](size_t index) const { return levelConfigs_.at(index); }
    int Count() const { return static_cast<int>(levelConfigs_.size()); }
    int MaxLevel() const { return Count() - 1; }
    auto begin() const { return levelConfigs_.begin(); }
    auto end() const { return levelConfigs_.end(); }

    bool operator==(const LevelConfigCollection&) const = default;

private:
    std::vector<LevelConfig> levelConfigs_;
};

}  // namespace px::levels

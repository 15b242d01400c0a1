/*
 * Builds a small equipment world in memory for the equipment tests: one inventory, one stat with
 * the id "Damage", and shared maps of items and sets. Item() makes a config, and Add() turns it
 * into an initialized controller bound to the shared stat and files it under its id. The
 * controllers under test are given the same shared pointers, and the tests fill the maps before
 * building such a controller over them.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "engine/scene/lifecycle_recorder.h"
#include "game/domain/equipment/equipment_controller.h"
#include "game/domain/equipment/equipment_set_config.h"

namespace px::equipment::testing {

// Only the second of the four lists, the int32_t one, is filled; the other three stay empty.
inline inventory::SerializableInventoryItemCollection Ints(
    std::vector<inventory::StackableInventoryItem<int32_t>> items) {
    return inventory::SerializableInventoryItemCollection({}, std::move(items), {}, {});
}

// An item of `set` whose level n costs n crafting items 0 and puts n % onto "Damage" (AddToMultiplier).
inline EquipmentConfig Item(std::string id, std::string set, int levels) {
    EquipmentConfig config{.id = std::move(id), .displayName = "Gauntlet", .setId = std::move(set)};
    // Index 0 is an empty level, so levels[n] is level n: with `levels` = 2 the vector ends up
    // with three entries.
    config.levels.resize(1);
    for (int level = 1; level <= levels; ++level) {
        config.levels.push_back({.levelUpCost = Ints({{"equipment-crafting-item-0", level}}),
                                 .modifiers = {{.id = "Damage",
                                                .displayName = "Damage",
                                                .value = BigDouble(level / 100.0),
                                                .mode = processing_pipelines::Mode::AddToMultiplier}}});
    }
    return config;
}

// A player inventory, the "Damage" stat, and items built from configs in a given order.
struct EquipmentFixture : px::testing::EngineFixture {
    std::shared_ptr<inventory::InventoryItemCollection> inventory =
        std::make_shared<inventory::InventoryItemCollection>();
    std::shared_ptr<processing_pipelines::ProcessingPipelineStat<BigDouble>> damage =
        std::make_shared<processing_pipelines::ProcessingPipelineStat<BigDouble>>();
    // The map shares its pointer with `damage`, so `damage` has to be declared first, and what
    // items do to the stat shows in Damage().
    std::shared_ptr<const StatsById> stats = std::make_shared<StatsById>(StatsById{{"Damage", damage}});
    std::shared_ptr<EquipmentById> equipment = std::make_shared<EquipmentById>();
    std::shared_ptr<EquipmentSetConfigsById> sets = std::make_shared<EquipmentSetConfigsById>();

    std::shared_ptr<EquipmentController> Add(EquipmentConfig config, int32_t savedLevel = 0) {
        auto item = std::make_shared<EquipmentController>(std::make_shared<const EquipmentConfig>(std::move(config)),
                                                          stats, savedLevel);
        item->Initialize();
        // The id is read back from the controller because `config` was moved from above.
        equipment->TryAdd(item->Config().id, item);
        return item;
    }
    // With the default reward of 0 the set still names hard-currency, in an amount of 0.
    void AddSet(std::string id, int32_t sortIndex, int32_t rewardAmount = 0) {
        sets->TryAdd(
            id, std::make_shared<const EquipmentSetConfig>(EquipmentSetConfig{
                    .id = id, .sortIndex = sortIndex, .setUnlockReward = Ints({{"hard-currency", rewardAmount}})}));
    }
    // The stat's multiplier on 1.
    double Damage() const { return damage->Process(BigDouble(1)).ToDouble(); }
    int32_t Amount(const std::string& id) { return inventory->GetStackableItemAmount<int32_t>(id).Value(); }
};

}  // namespace px::equipment::testing

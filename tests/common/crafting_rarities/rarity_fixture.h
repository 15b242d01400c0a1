/*
 * Builds a set of rarities with their weight stats for the crafting tests. The constructor makes a
 * stat for each rarity, keeps it in a list and also wraps it in a property stored under the
 * rarity's weight id. A modifier added to a listed stat therefore shows in the map that the tested
 * code reads.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/crafting_rarities/crafting_item_ids.h"
#include "common/crafting_rarities/equipment_crafting_item_rarity.h"
#include "common/crafting_rarities/random_crafting_item_draw.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/processing_pipelines/processing_pipeline_stat_property.h"

namespace px::crafting_rarities::testing {

// Four rarities with a base-0 int weight stat each, as start-up creates them; the weights are set through the
// stats' modifiers. Rarity i holds crafting items 4i to 4i + 3.
struct RarityFixture {
    RarityFixture() {
        const char* ids[] = {"Essential", "Rare", "Epic", "Legendary"};
        auto rarityList = std::make_shared<EquipmentCraftingItemRarities>();
        auto statMap = std::make_shared<StatPropertiesById>();
        for (int r = 0; r < 4; ++r) {
            // The base weight is only carried along here; the stats start at 0 until a handler or
            // SetWeights adds to them.
            EquipmentCraftingItemRarity rarity{.id = ids[r], .displayName = ids[r], .baseWeight = 10};
            // Rarity 2 with i = 1 takes the id at 4 * 2 + 1 = 9.
            for (int i = 0; i < 4; ++i) rarity.craftingItemsOfRarityIds.emplace_back(AllCraftingItemIds[4 * r + i]);
            rarityList->push_back(rarity);
            auto stat = std::make_shared<processing_pipelines::ProcessingPipelineStat<int32_t>>();
            weightStats.push_back(stat);
            (*statMap)[RarityWeightStatId(ids[r])] =
                std::make_shared<processing_pipelines::ProcessingPipelineStatProperty<int32_t>>(
                    RarityWeightStatId(ids[r]), stat, 0);
        }
        rarities = rarityList;
        stats = statMap;
    }

    // Drops the modifiers of the previous call first, as they would otherwise add up: 10 and then
    // 1 would give 11. Modifiers added elsewhere stay in force. Weights go by rarity order, and
    // there must be no more than four, since the index is not checked.
    void SetWeights(std::vector<int32_t> weights) {
        for (auto& handle : handles) handle.Dispose();
        handles.clear();
        for (size_t i = 0; i < weights.size(); ++i) handles.push_back(weightStats[i]->Add(weights[i]));
    }

    std::shared_ptr<const EquipmentCraftingItemRarities> rarities;
    std::shared_ptr<const StatPropertiesById> stats;
    std::vector<std::shared_ptr<processing_pipelines::ProcessingPipelineStat<int32_t>>> weightStats;
    std::vector<processing_pipelines::ModifierHandle> handles;
};

}  // namespace px::crafting_rarities::testing

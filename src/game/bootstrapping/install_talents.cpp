/*
 * Builds the talent tree, and the shard interest controller that depends on it. The configurations
 * are cloned into one map, the factory is made from that map and the saved unlocked talents, and
 * the collection controller takes the factory, the tabs and the map. InstallShardInterest asks the
 * container for the talent collection controller that InstallTalents binds, so it belongs after
 * it.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/processing_pipeline.h"
#include "common/scene_management/scene_loader.h"
#include "game/bootstrapping/bootstrap_project.h"
#include "game/domain/ids/processing_pipeline_ids.h"
#include "game/domain/shard_interest/shard_interest_rate_controller.h"
#include "game/domain/talents/talent_collection_controller.h"
#include "game/domain/talents/talent_factory.h"
#include "game/domain/talents/talent_save_data_controller.h"

namespace px::game {

namespace {

constexpr std::string_view TalentPageScene = "s_TalentPage";

}  // namespace

void BootstrapProjectInternal::InstallTalents() {
    // The tree writes into its configurations while it is built, so every attempt builds it from its own copies.
    auto configs = std::make_shared<talents::TalentConfigsById>();
    for (const auto& config : GetAllOfType<talents::TalentConfig>().ToVector()) {
        // A repeated id stops the install: if two configurations are both called "a", the second
        // emplace reports false and the throw comes before the map is bound.
        if (!configs->emplace(config->id, config->Clone()).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " + config->id);
        }
    }
    Bind<talents::TalentConfigsById>(configs);
    // The factory and the collection controller get the same map that was just bound, so they work
    // on the same clones.
    const auto factory = Bind<talents::ITalentFactory>(
        std::make_shared<talents::TalentFactory>(configs, saveData_->talentSaveData->unlockedTalents));

    talents::TabConfigsById tabs;
    for (const auto& [id, tab] : GetAllWithId<std::string, talents::TabTalentCollectionConfig>()) tabs.TryAdd(id, tab);
    const auto collection =
        Bind<talents::ITalentCollectionController>(std::make_shared<talents::TalentCollectionController>(
            Get<inventory::IInventoryItemCollection>(),
            Get<scene_management::ISceneLoader>(BindingKey(TalentPageScene)), factory, std::move(tabs), configs));
    Bind<talents::TalentSaveDataController>(
        std::make_shared<talents::TalentSaveDataController>(saveData_->talentSaveData, collection));
}

void BootstrapProjectInternal::InstallShardInterest() {
    using processing_pipelines::IReadOnlyProcessingPipeline;
    using Ids = ids::ProcessingPipelineIds;
    // Both pipelines have the same type, so only the key tells the rate from the boost, and the
    // compiler would not notice if the two arguments were swapped.
    Bind<shard_interest::ShardInterestRateController>(std::make_shared<shard_interest::ShardInterestRateController>(
        Get<inventory::IInventoryItemCollection>(),
        Get<IReadOnlyProcessingPipeline<BigDouble>>(BindingKey(Ids::ShardInterestRate)),
        Get<IReadOnlyProcessingPipeline<BigDouble>>(BindingKey(Ids::ShardInterestRateBoost)),
        Get<talents::ITalentCollectionController>()));
}

}  // namespace px::game

/*
 * Walks the list of income source ids and wires a generator for each from parts whose keys derive
 * from that id. The lookups happen inside the loop, so a missing part ends the walk with the
 * generators of the earlier ids already bound.
 */
#include "game/bootstrapping/install_income_generators.h"

#include <memory>
#include <string>

#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/processing_pipeline.h"
#include "game/domain/ids/processing_pipeline_ids.h"
#include "game/domain/ids/rarity_ids.h"
#include "game/domain/income_generators/income_generator.h"
#include "game/domain/level_upgrades/level_upgrade.h"

namespace px::game {

void InstallIncomeGenerators(dependency_injection::BootstrappingContainer& container) {
    using dependency_injection::BindingKey;
    using Pipeline = processing_pipelines::IProcessingPipeline<BigDouble>;
    using ids::ProcessingPipelineIds;
    const auto inventory = container.Get<inventory::IInventoryItemCollection>();
    for (const std::string_view source : ids::IncomeGeneratorIds::All) {
        const std::string id(source);
        // For an id "a" the upgrade is looked up under "a" and the two pipelines under "Income-a"
        // and "IncomeFrequency-a". The generator is then bound under "a" as well.
        container.Bind<income_generators::IIncomeGenerator>(
            std::make_shared<income_generators::IncomeGenerator>(
                id, container.Get<level_upgrades::ILevelUpgrade>(BindingKey(id)),
                container.Get<Pipeline>(BindingKey(ProcessingPipelineIds::GetIncomeFromIncomeSourceId(id))),
                container.Get<Pipeline>(BindingKey(ProcessingPipelineIds::GetIncomeFrequencyFromIncomeSourceId(id))),
                inventory),
            BindingKey(id));
    }
}

}  // namespace px::game

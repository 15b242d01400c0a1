/*
 * Assembles one generator per id in the order given, asking the lookups in parts for the level
 * upgrade and both stats, and sharing one inventory among them.
 */
#include "game/domain/income_generators/income_generators_builder.h"

#include "game/domain/ids/processing_pipeline_ids.h"

namespace px::income_generators {

std::vector<std::shared_ptr<IncomeGenerator>> BuildIncomeGenerators(std::span<const std::string_view> ids,
                                                                    const IncomeGeneratorParts& parts) {
    std::vector<std::shared_ptr<IncomeGenerator>> generators;
    generators.reserve(ids.size());
    for (std::string_view id : ids) {
        // The stat ids are temporary strings, so the stat lookup must not keep the view it is
        // given.
        generators.push_back(std::make_shared<IncomeGenerator>(
            std::string(id), parts.levelUpgrade(id),
            parts.stat(ids::ProcessingPipelineIds::GetIncomeFromIncomeSourceId(id)),
            parts.stat(ids::ProcessingPipelineIds::GetIncomeFrequencyFromIncomeSourceId(id)), parts.inventory));
    }
    return generators;
}

}  // namespace px::income_generators

/*
 * Builds a small talent tree for tests on a real inventory, stats and container, with a counter in
 * place of the scene loader. A test makes configurations with the helper functions, puts them in a
 * TalentWorld together with the saved unlocks, and then calls Build with the clusters. Build
 * copies the configurations, hands the same map of copies to the factory and the tree, and returns
 * the tree already initialized. The inventory bound in the container is also the one the tree
 * receives, so what a test adds there is what an unlock can spend.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/dependency_injection/bootstrapping_container.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/scene_management/scene_loader.h"
#include "core/random/engine_random.h"
#include "game/domain/talents/talent_collection_controller.h"
#include "game/domain/talents/talent_configs.h"
#include "game/domain/talents/talent_factory.h"

namespace px::talent_testing {

using processing_pipelines::Mode;
using processing_pipelines::ProcessingPipelineStat;

inline std::shared_ptr<talents::TalentConfig> Empty(std::string id, int32_t cost = 0) {
    auto config = std::make_shared<talents::EmptyTalentConfig>();
    config->id = std::move(id);
    config->singularityUnlockCost = cost;
    return config;
}

inline std::shared_ptr<talents::TalentConfig> Pipeline(std::string id, std::vector<talents::ModifierConfig> modifiers,
                                                       int32_t cost = 0) {
    auto config = std::make_shared<talents::ProcessingPipelineTalentConfig>();
    config->id = std::move(id);
    config->singularityUnlockCost = cost;
    config->modifiers = std::move(modifiers);
    return config;
}

// The row index repeats the cluster index and the place in the row is 0, so each cluster stands
// alone in its own row, provided that the indices differ.
inline talents::TalentClusterConfig Cluster(int32_t index, std::vector<std::string> talentIds,
                                            std::vector<int32_t> next, std::vector<std::string> required = {}) {
    return {.clusterIndex = index,
            .clusterRowIndex = index,
            .clusterInsideRowIndex = 0,
            .talentIdsInCluster = std::move(talentIds),
            .talentIdsFromPreviousClusterRequired = std::move(required),
            .nextClusterIndices = std::move(next)};
}

// Counts loads and opens nothing: scene_ is never set, so Scene() gives a null pointer even after
// Load.
class RecordingLoader final : public scene_management::ISceneLoader {
public:
    void Load(std::optional<std::string>) override { ++loads; }
    void Unload() override {}
    const std::shared_ptr<scene_management::IScene>& Scene() const override { return scene_; }

    int loads = 0;

private:
    std::shared_ptr<scene_management::IScene> scene_;
};

// A container holding what talents use (the player inventory and the stats "Damage" and "Speed"), and the tree
// built in it as start-up builds it: from copies of the configurations, with a factory bound in the container.
struct TalentWorld {
    px::testing::EngineRandom random;

    // The members below have their initializers run before this body, so the container, inventory
    // and stats exist here although they are declared later.
    TalentWorld() {
        container->Bind<inventory::IInventoryItemCollection>(inventory);
        for (const auto& [id, stat] : {std::pair{"Damage", damage}, std::pair{"Speed", speed}}) {
            // One stat object is bound under both its interface and its concrete type, with the id
            // as key, so whichever type is asked for leads to the same modifiers.
            container->Bind<processing_pipelines::IProcessingPipelineStat>(stat, dependency_injection::BindingKey(id));
            container->Bind<ProcessingPipelineStat<BigDouble>>(stat, dependency_injection::BindingKey(id));
        }
    }

    // Builds and initializes the tree of one tab "Tab1".
    std::shared_ptr<talents::TalentCollectionController> Build(std::vector<talents::TalentClusterConfig> clusters) {
        auto configsById = std::make_shared<talents::TalentConfigsById>();
        // Cloning keeps the tree off the test's own objects: to reach what the tree uses, go
        // through built, not configs.
        for (const auto& config : configs) configsById->emplace(config->id, config->Clone());
        built = configsById;
        auto made = std::make_shared<talents::TalentFactory>(configsById, saved);
        made->SetContainer(container);
        factory = made;
        talents::TabConfigsById tabs;
        tabs.TryAdd("Tab1", std::make_shared<talents::TabTalentCollectionConfig>(
                                talents::TabTalentCollectionConfig{.tabId = "Tab1", .talentClusterConfigs = clusters}));
        auto tree = std::make_shared<talents::TalentCollectionController>(inventory, loader, factory, std::move(tabs),
                                                                          configsById);
        tree->Initialize();
        return tree;
    }

    int32_t Singularity() { return inventory->GetStackableItemAmount<int32_t>("singularity").Value(); }

    std::shared_ptr<dependency_injection::BootstrappingContainer> container =
        dependency_injection::BootstrappingContainer::Create();
    std::shared_ptr<inventory::InventoryItemCollection> inventory =
        std::make_shared<inventory::InventoryItemCollection>();
    std::shared_ptr<ProcessingPipelineStat<BigDouble>> damage = std::make_shared<ProcessingPipelineStat<BigDouble>>();
    std::shared_ptr<ProcessingPipelineStat<BigDouble>> speed = std::make_shared<ProcessingPipelineStat<BigDouble>>();
    std::shared_ptr<RecordingLoader> loader = std::make_shared<RecordingLoader>();
    // Fill configs and saved before calling Build, which reads them there; built and factory stay
    // null until then.
    std::vector<std::shared_ptr<talents::TalentConfig>> configs;
    talents::UnlockedTalentsById saved;
    std::shared_ptr<talents::TalentConfigsById> built;
    std::shared_ptr<talents::ITalentFactory> factory;
};

inline const talents::TalentPtr& Talent(const talents::ITalentCollectionController& tree, const std::string& id) {
    return tree.AllTalents().At(id);
}

}  // namespace px::talent_testing

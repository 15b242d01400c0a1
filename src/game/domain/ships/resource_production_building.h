#pragma once

#include <memory>
#include <vector>

#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/ticks/tickable.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "game/domain/ships/building.h"

namespace px::ships {

// A ship that adds a resource to the inventory once a second of game time while it has a tier. No ship of this
// kind is installed in this game.
class IResourceProductionBuilding : public virtual IBuilding {
public:
    virtual const ResourceProductionBuildingConfig& ProductionConfig() const = 0;
    virtual rx::Observable<BigDouble> OnResourceProduced() const = 0;
    // The fraction of the current second.
    virtual const rx::ReadOnlyProperty<float>& ProductionProgress() const = 0;
    // 0 while the tier is 0; otherwise the production stat applied to the base plus the per-worker amount.
    virtual BigDouble GetCurrentProductionPerSecond() const = 0;
};

class ResourceProductionBuilding final : public Building, public IResourceProductionBuilding, public ticks::ITickable {
public:
    static constexpr float TimerIntervalSeconds = 1.0f;

    ResourceProductionBuilding(std::shared_ptr<const ResourceProductionBuildingConfig> config,
                               prestige::PrestigeBuildingConfig prestigeConfig,
                               const std::shared_ptr<inventory::IInventoryItemCollection>& inventory,
                               std::vector<LevelUpgradePtr> upgrades,
                               std::shared_ptr<processing_pipelines::ProcessingPipelineStat<BigDouble>> productionStat,
                               int32_t savedTier, int32_t savedPrestigeLevel);

    const ResourceProductionBuildingConfig& ProductionConfig() const override { return *productionConfig_; }
    rx::Observable<BigDouble> OnResourceProduced() const override { return onResourceProduced_.AsObservable(); }
    const rx::ReadOnlyProperty<float>& ProductionProgress() const override { return productionProgress_; }
    BigDouble GetCurrentProductionPerSecond() const override;
    void Tick(float deltaTimeInSeconds) override;

private:
    std::shared_ptr<const ResourceProductionBuildingConfig> productionConfig_;
    std::shared_ptr<processing_pipelines::ProcessingPipelineStat<BigDouble>> productionStat_;
    const rx::ReadOnlyProperty<int32_t>& workerCount_;
    rx::Subject<BigDouble> onResourceProduced_;
    rx::Property<float> productionProgress_{0.0f};
    float timerSeconds_ = 0;
};

}  // namespace px::ships

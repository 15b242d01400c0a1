/*
 * Accumulates tick time and, for each full interval, adds the current production to the inventory
 * and then announces the amount. The rate is computed afresh for each payout from the worker count
 * and the production stat.
 */
#include "game/domain/ships/resource_production_building.h"

namespace px::ships {

// The inventory is passed on without a move because workerCount_ still needs it after the base is
// built. That member is a reference, so the inventory's property must outlive this ship.
ResourceProductionBuilding::ResourceProductionBuilding(
    std::shared_ptr<const ResourceProductionBuildingConfig> config, prestige::PrestigeBuildingConfig prestigeConfig,
    const std::shared_ptr<inventory::IInventoryItemCollection>& inventory, std::vector<LevelUpgradePtr> upgrades,
    std::shared_ptr<processing_pipelines::ProcessingPipelineStat<BigDouble>> productionStat, int32_t savedTier,
    int32_t savedPrestigeLevel)
    : Building(config, std::move(prestigeConfig), inventory, std::move(upgrades), savedTier, savedPrestigeLevel),
      productionConfig_(std::move(config)),
      productionStat_(std::move(productionStat)),
      workerCount_(inventory->GetStackableItemAmount<int32_t>(productionConfig_->workerItemId)) {}

BigDouble ResourceProductionBuilding::GetCurrentProductionPerSecond() const {
    if (Tier().Value() <= 0) return BigDouble::Zero();
    // A base of 10 with 3 workers at 2 each sends 16 through the stat.
    return productionStat_->Process(productionConfig_->baseProductionPerSecond +
                                    productionConfig_->productionPerWorkerPerSecond * BigDouble(workerCount_.Value()));
}

void ResourceProductionBuilding::Tick(float deltaTimeInSeconds) {
    if (Tier().Value() <= 0) return;
    timerSeconds_ += deltaTimeInSeconds;
    // A tick of 2.5 seconds from an empty timer pays out twice and leaves 0.5, which is also the
    // progress because the interval is 1.
    while (timerSeconds_ >= TimerIntervalSeconds) {
        const BigDouble produced = GetCurrentProductionPerSecond();
        Inventory().Add(productionConfig_->resourceId, produced);
        onResourceProduced_.OnNext(produced);
        timerSeconds_ -= TimerIntervalSeconds;
    }
    productionProgress_.Set(timerSeconds_);
}

}  // namespace px::ships

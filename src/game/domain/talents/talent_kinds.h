#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/modifier_handle.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "core/rx/observable.h"
#include "core/rx/subscription.h"
#include "game/domain/talents/talent_configs.h"
#include "game/domain/talents/talent_controller.h"

namespace px::talents {

using StatsById = std::map<std::string, std::shared_ptr<processing_pipelines::IProcessingPipelineStat>, std::less<>>;

// A talent with no effect of its own.
class EmptyTalentController final : public TalentController {
public:
    EmptyTalentController(std::shared_ptr<const EmptyTalentConfig> config, bool isUnlocked)
        : TalentController(std::move(config), isUnlocked) {}

private:
    void Enable() override {}
    void Disable() override {}
};

// Applies its modifiers, in list order, while enabled. A stat id that is not among the stats is std::out_of_range
// when the talent is enabled.
class ProcessingPipelineTalent final : public TalentController {
public:
    ProcessingPipelineTalent(std::shared_ptr<const ProcessingPipelineTalentConfig> config, StatsById stats,
                             bool isUnlocked);

private:
    void Enable() override;
    void Disable() override;

    std::shared_ptr<const ProcessingPipelineTalentConfig> config_;
    StatsById stats_;
    std::vector<processing_pipelines::ModifierHandle> handles_;
};

// Applies (mode, value × n) to one big-number stat while enabled, n being the multiplier's latest value: its
// current value at once, then each change, each replacing the modifier before.
class LevelUpgradeEffectivityTalent final : public TalentController {
public:
    LevelUpgradeEffectivityTalent(std::shared_ptr<const LevelUpgradeEffectivityTalentConfig> config,
                                  rx::Observable<int32_t> multiplier,
                                  std::shared_ptr<processing_pipelines::ProcessingPipelineStat<BigDouble>> stat,
                                  bool isUnlocked);

private:
    void Enable() override;
    void Disable() override;
    void Apply(int32_t multiplier);

    std::shared_ptr<const LevelUpgradeEffectivityTalentConfig> config_;
    rx::Observable<int32_t> multiplier_;
    std::shared_ptr<processing_pipelines::ProcessingPipelineStat<BigDouble>> stat_;
    processing_pipelines::ModifierHandle handle_;
    rx::Subscription subscription_;
};

// Grants bonusSpaceUnits of its unit (no source tag) for every full hireIncrement of hires counted while enabled.
// The count starts afresh from the current hire count at each enabling, so hires short of a full increment are
// not carried over a restart.
class BonusSpaceUnitTalent final : public TalentController {
public:
    BonusSpaceUnitTalent(std::shared_ptr<const BonusSpaceUnitTalentConfig> config,
                         std::shared_ptr<inventory::IInventoryItemCollection> inventory, bool isUnlocked);

private:
    void Enable() override;
    void Disable() override;
    void Grant(int32_t hiredCount);

    std::shared_ptr<const BonusSpaceUnitTalentConfig> config_;
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    int32_t totalUnitsHiredCount_ = 0;
    rx::Subscription subscription_;
};

}  // namespace px::talents

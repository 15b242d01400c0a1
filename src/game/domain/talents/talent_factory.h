#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "common/dependency_injection/container_factory.h"
#include "common/dependency_injection/factory.h"
#include "core/rx/observable.h"
#include "game/domain/levels/level_config.h"
#include "game/domain/talents/talent_configs.h"
#include "game/domain/talents/talent_controller.h"

namespace px::talents {

// Every talent configuration of this start-up by id. The tree writes into them while it is built, so each start-up
// holds copies of its own (TalentConfig::Clone).
using TalentConfigsById = std::map<std::string, std::shared_ptr<TalentConfig>, std::less<>>;
// Saved talent id to unlocked.
using UnlockedTalentsById = std::map<std::string, bool>;

// Makes the talent of an id, of its configuration's kind, unlocked when the save says so.
using ITalentFactory = dependency_injection::IFactory<std::shared_ptr<TalentController>, std::string>;

// Bound in the container, it takes what the kinds need from it when it creates: every IProcessingPipelineStat by
// id, the ProcessingPipelineStat<BigDouble> of an effectivity talent's pipelineId, the player inventory
// (IInventoryItemCollection), and for the multipliers the extractor and drone collections and the level
// controller.
class TalentFactory final
    : public dependency_injection::ContainerFactoryOf<std::shared_ptr<TalentController>, std::string> {
public:
    TalentFactory(std::shared_ptr<const TalentConfigsById> configs, UnlockedTalentsById saved);

    // The release is the talent itself. Throws std::out_of_range "No config found for id: " + id for an unknown
    // id, "No implementation found for id: " + id for a configuration of no kind or an unknown multiplier id,
    // and the container's error for a service or stat that is not bound.
    Created CreateWithRelease(std::string id) override;

private:
    rx::Observable<int32_t> MultiplierOf(std::string_view multiplierId) const;

    std::shared_ptr<const TalentConfigsById> configs_;
    UnlockedTalentsById saved_;
};

// The "singularity" of the completion rewards of the levels before `level`: rows 1 to level − 1 of the level
// configurations (row 0 is the empty default).
int32_t SingularityEarnedBefore(std::span<const levels::LevelConfig> levelConfigs, int32_t level);

}  // namespace px::talents

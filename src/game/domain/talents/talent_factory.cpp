/*
 * Turns a talent id into a talent: it looks up the configuration and the saved flag, tests the
 * configuration's dynamic type to pick the class, and fetches what that class needs from the
 * container. An effectivity talent also gets a stream of counts chosen by its multiplier id. The
 * services behind such a stream are fetched at creation, but its lambda runs only on subscription,
 * which happens when the talent is enabled.
 */
#include "game/domain/talents/talent_factory.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_collection_extensions.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "game/domain/drones/attacker_drone_collection_controller.h"
#include "game/domain/extractors/extractor_collection_controller.h"
#include "game/domain/ids/item_ids.h"
#include "game/domain/levels/level_controller.h"
#include "game/domain/talents/talent_kinds.h"

namespace px::talents {

namespace {

using Ids = LevelUpgradeEffectivityTalentConfig::MultiplierIds;
using ids::ItemIds;

// Returned, not thrown, so that the throw stands in the caller and the compiler sees that path end
// there.
std::out_of_range NoImplementation(std::string_view id) {
    return std::out_of_range("No implementation found for id: " + std::string(id));
}

// The lambda owns the collection, which keeps it alive as long as the stream. The talent has no
// modifier until a first value arrives, so a stream made here should deliver the current count on
// subscription and not wait for a change.
template <typename Attackers>
rx::Observable<int32_t> CountOf(std::shared_ptr<Attackers> collection) {
    return rx::Observable<int32_t>([collection = std::move(collection)](rx::Observer<int32_t> observer) {
        return collection->AllAttackers()
            .ObserveCountChanged(true)
            .Select([](size_t count) { return static_cast<int32_t>(count); })
            .SubscribeObserver(std::move(observer));
    });
}

// The id is copied into a string because the text behind the view need not live until the lambda
// runs.
rx::Observable<int32_t> AmountOf(std::shared_ptr<inventory::IInventoryItemCollection> inventory, std::string_view id) {
    return rx::Observable<int32_t>(
        [inventory = std::move(inventory), id = std::string(id)](rx::Observer<int32_t> observer) {
            return inventory->GetStackableItemAmount<int32_t>(id).SubscribeObserver(std::move(observer));
        });
}

// The inner lambda holds its own pointer to the controller, since it runs at each level change,
// after the outer one has returned. The sum is computed anew each time, not added to.
rx::Observable<int32_t> SingularityTotalOf(std::shared_ptr<levels::ILevelController> levels) {
    return rx::Observable<int32_t>([levels = std::move(levels)](rx::Observer<int32_t> observer) {
        return levels->CurrentLevel()
            .AsObservable()
            .Select([levels](int level) { return SingularityEarnedBefore(levels->LevelConfigs(), level); })
            .SubscribeObserver(std::move(observer));
    });
}

}  // namespace

int32_t SingularityEarnedBefore(std::span<const levels::LevelConfig> levelConfigs, int32_t level) {
    int32_t total = 0;
    // Raising the level to at least 1 keeps a negative one from turning into a huge size_t, and
    // the cap keeps the loop inside the table. With 5 rows, level 3 sums rows 1 and 2, level 1 or
    // less sums nothing, and level 9 sums rows 1 to 4.
    const auto end = std::min(static_cast<size_t>(std::max(level, 1)), levelConfigs.size());
    for (size_t row = 1; row < end; ++row) {
        total += inventory::GetTotalAmount<int32_t>(levelConfigs[row].completionRewards.Items(),
                                                    ItemIds::Match::Singularity);
    }
    return total;
}

TalentFactory::TalentFactory(std::shared_ptr<const TalentConfigsById> configs, UnlockedTalentsById saved)
    : configs_(std::move(configs)), saved_(std::move(saved)) {}

TalentFactory::Created TalentFactory::CreateWithRelease(std::string id) {
    const auto found = configs_->find(id);
    if (found == configs_->end()) throw std::out_of_range("No config found for id: " + id);
    const std::shared_ptr<TalentConfig>& config = found->second;
    // An id missing from the save counts as locked.
    const auto savedFlag = saved_.find(id);
    const bool isUnlocked = savedFlag != saved_.end() && savedFlag->second;

    std::shared_ptr<TalentController> talent;
    // Each cast shares ownership of the object in configs_ and does not copy it, so later writes
    // to that configuration show in the talent. A null entry matches no branch and ends in the
    // throw.
    if (auto empty = std::dynamic_pointer_cast<const EmptyTalentConfig>(config)) {
        talent = std::make_shared<EmptyTalentController>(std::move(empty), isUnlocked);
    } else if (auto pipeline = std::dynamic_pointer_cast<const ProcessingPipelineTalentConfig>(config)) {
        StatsById stats;
        // Takes in every stat, not just those the modifiers name, so a wrong stat id goes
        // unnoticed here and surfaces when the talent is enabled.
        for (const auto& [statId, stat] : GetAllWithId<std::string, processing_pipelines::IProcessingPipelineStat>()) {
            stats.emplace(statId, stat);
        }
        talent = std::make_shared<ProcessingPipelineTalent>(std::move(pipeline), std::move(stats), isUnlocked);
    } else if (auto effectivity = std::dynamic_pointer_cast<const LevelUpgradeEffectivityTalentConfig>(config)) {
        // An unknown multiplier id throws here, even for a talent that is still locked.
        rx::Observable<int32_t> multiplier = MultiplierOf(effectivity->valueMultiplierId);
        auto stat = Get<processing_pipelines::ProcessingPipelineStat<BigDouble>>(effectivity->pipelineId);
        talent = std::make_shared<LevelUpgradeEffectivityTalent>(std::move(effectivity), std::move(multiplier),
                                                                 std::move(stat), isUnlocked);
    } else if (auto bonus = std::dynamic_pointer_cast<const BonusSpaceUnitTalentConfig>(config)) {
        talent = std::make_shared<BonusSpaceUnitTalent>(std::move(bonus), Get<inventory::IInventoryItemCollection>(),
                                                        isUnlocked);
    } else {
        throw NoImplementation(id);
    }
    return {.result = talent, .release = talent};
}

rx::Observable<int32_t> TalentFactory::MultiplierOf(std::string_view multiplierId) const {
    if (multiplierId == Ids::Extractors) return CountOf(Get<extractors::IExtractorCollectionController>());
    if (multiplierId == Ids::Drones) return CountOf(Get<drones::IAttackerDroneCollectionController>());
    if (multiplierId == Ids::Operators) {
        return AmountOf(Get<inventory::IInventoryItemCollection>(), ItemIds::Match::Operators);
    }
    if (multiplierId == Ids::Researchers) {
        return AmountOf(Get<inventory::IInventoryItemCollection>(), ItemIds::Match::Researchers);
    }
    if (multiplierId == Ids::SanctuaryPreacher) {
        return AmountOf(Get<inventory::IInventoryItemCollection>(), ItemIds::Match::SanctuaryPreacher);
    }
    if (multiplierId == Ids::SingularityTotal) return SingularityTotalOf(Get<levels::ILevelController>());
    throw NoImplementation(multiplierId);
}

}  // namespace px::talents

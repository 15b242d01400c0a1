#pragma once

#include <memory>
#include <optional>

#include "common/big_numbers/big_double.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/processing_pipeline.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "game/domain/talents/talent_collection_controller.h"

namespace px::shard_interest {

// Interest on the held "shards": once the talent "InterestRates1" is unlocked, every 60 seconds of frame time the
// holding grows by the rate the "ShardInterestRate" stat makes of 1, less 1. Once "InterestRates2" is unlocked as
// well, 60 seconds without a fall of the holding turn on a boost, which passes that rate through the
// "ShardInterestRateBoost" stat until shards are spent; spending restarts the 60 seconds. Nothing of it is saved.
class ShardInterestRateController final : public initializables::IInitializable,
                                          public dependency_injection::IDisposable {
public:
    static constexpr float InterestRateIntervalSeconds = 60.0f;
    static constexpr float InterestRateBoostShardsUnspentSeconds = 60.0f;

    ShardInterestRateController(std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                std::shared_ptr<processing_pipelines::IReadOnlyProcessingPipeline<BigDouble>> rate,
                                std::shared_ptr<processing_pipelines::IReadOnlyProcessingPipeline<BigDouble>> boost,
                                std::shared_ptr<talents::ITalentCollectionController> talents);

    const rx::ReadOnlyProperty<bool>& IsBoostActive() const { return isBoostActive_; }

    // Without a talent "InterestRates1" it logs that shard interest is off and does nothing more. A tree that has
    // "InterestRates1" but not "InterestRates2" is std::out_of_range.
    void Initialize() override;
    void Dispose() override;

private:
    void StartInterest();
    void AwardInterest();
    void StartBoostWait();
    tasks::Task<> ActivateBoostAfterWait(tasks::CancellationToken token);
    void EndBoost();
    void CancelBoostWait();

    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    std::shared_ptr<processing_pipelines::IReadOnlyProcessingPipeline<BigDouble>> rate_;
    std::shared_ptr<processing_pipelines::IReadOnlyProcessingPipeline<BigDouble>> boost_;
    std::shared_ptr<talents::ITalentCollectionController> talents_;
    talents::TalentPtr interestRates2_;

    rx::Property<bool> isBoostActive_{false};
    std::optional<tasks::CancellationSource> boostWait_;
    rx::Subscription interestRates1Watcher_;
    rx::Subscription interestRates2Watcher_;
    rx::SubscriptionBag subscriptions_;
    tasks::Scope scope_;
};

}  // namespace px::shard_interest

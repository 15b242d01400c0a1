/*
 * Pays periodic interest on the held shards and switches a boost on after a spell without
 * spending. Initialize looks up both talents and either starts the interval and the boost wait at
 * once or watches for the unlock. From then on the interval calls AwardInterest, which reads
 * isBoostActive_, while any fall in the holding goes to EndBoost. At most one boost wait is
 * pending, held in boostWait_, and each start or end of the boost cancels the previous one first.
 */
#include "game/domain/shard_interest/shard_interest_rate_controller.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "core/log/log.h"
#include "core/rx/frame_streams.h"
#include "core/tasks/scheduler.h"
#include "core/time/time_span.h"
#include "game/domain/ids/item_ids.h"

namespace px::shard_interest {

namespace {

constexpr std::string_view InterestRates1 = "InterestRates1";
constexpr std::string_view InterestRates2 = "InterestRates2";

using ids::ItemIds;

}  // namespace

ShardInterestRateController::ShardInterestRateController(
    std::shared_ptr<inventory::IInventoryItemCollection> inventory,
    std::shared_ptr<processing_pipelines::IReadOnlyProcessingPipeline<BigDouble>> rate,
    std::shared_ptr<processing_pipelines::IReadOnlyProcessingPipeline<BigDouble>> boost,
    std::shared_ptr<talents::ITalentCollectionController> talents)
    : inventory_(std::move(inventory)),
      rate_(std::move(rate)),
      boost_(std::move(boost)),
      talents_(std::move(talents)) {}

void ShardInterestRateController::Initialize() {
    const talents::TalentPtr* interestRates1 = talents_->AllTalents().Find(std::string(InterestRates1));
    if (interestRates1 == nullptr) {
        log::Warning("ShardInterestRateController: InterestRates1 talent not found, disabling shard interest rate.");
        return;
    }
    const talents::TalentPtr* interestRates2 = talents_->AllTalents().Find(std::string(InterestRates2));
    // Checked before anything is subscribed, so the exception leaves no interest or boost wait
    // running.
    if (interestRates2 == nullptr) {
        throw std::out_of_range(
            "ShardInterestRateController: the talent tree has InterestRates1 but no InterestRates2");
    }
    interestRates2_ = *interestRates2;

    if ((*interestRates1)->IsUnlocked().Value()) {
        StartInterest();
    } else {
        interestRates1Watcher_ = (*interestRates1)->IsUnlocked().Subscribe([this](bool isUnlocked) {
            if (!isUnlocked) return;
            StartInterest();
            // The watcher serves one unlock: StartInterest adds a new interval on each call, and a
            // second one would pay the interest twice.
            interestRates1Watcher_.Dispose();
        });
    }

    if (interestRates2_->IsUnlocked().Value()) {
        StartBoostWait();
    } else {
        interestRates2Watcher_ = interestRates2_->IsUnlocked().Subscribe([this](bool isUnlocked) {
            if (!isUnlocked) return;
            StartBoostWait();
            interestRates2Watcher_.Dispose();
        });
    }

    subscriptions_ += inventory_->GetStackableItemAmount<BigDouble>(ItemIds::Match::Shards)
                          .AsObservable()
                          .Pairwise()
                          .Subscribe([this](const std::pair<BigDouble, BigDouble>& amounts) {
                              // Growth, the interest itself included, leaves the boost alone: 100
                              // to 105 does nothing, 105 to 40 ends it.
                              if (amounts.second < amounts.first) EndBoost();
                          });
}

void ShardInterestRateController::Dispose() {
    interestRates1Watcher_.Dispose();
    interestRates2Watcher_.Dispose();
    CancelBoostWait();
    subscriptions_.Clear();
}

void ShardInterestRateController::StartInterest() {
    subscriptions_ += rx::Interval(TimeSpan::FromSeconds(InterestRateIntervalSeconds), tasks::DelayClock::Scaled)
                          .Subscribe([this](int64_t) { AwardInterest(); });
}

void ShardInterestRateController::AwardInterest() {
    // The pipeline works on a factor: if it turns 1 into 1.05 the rate is 0.05, and 200 held
    // shards earn 10. A boost that doubles the rate makes that 20.
    BigDouble rate = rate_->Process(BigDouble::One()) - BigDouble::One();
    if (isBoostActive_.Value()) rate = boost_->Process(rate);
    if (!(rate > BigDouble::Zero())) return;
    const BigDouble held = inventory_->GetStackableItemAmount<BigDouble>(ItemIds::Match::Shards).Value();
    inventory_->Add<BigDouble>(ItemIds::Match::Shards, held * rate);
}

void ShardInterestRateController::StartBoostWait() {
    CancelBoostWait();
    boostWait_.emplace();
    scope_.Start(&ShardInterestRateController::ActivateBoostAfterWait, this, boostWait_->Token()).Forget();
}

tasks::Task<> ShardInterestRateController::ActivateBoostAfterWait(tasks::CancellationToken token) {
    // The token lets EndBoost and Dispose stop the wait before it reaches the Set below.
    co_await tasks::Delay(static_cast<double>(InterestRateBoostShardsUnspentSeconds), tasks::DelayClock::Scaled, token);
    isBoostActive_.Set(true);
}

void ShardInterestRateController::EndBoost() {
    CancelBoostWait();
    isBoostActive_.Set(false);
    // Spending 50 seconds into a wait starts a full new one, so the boost comes 110 seconds after
    // the first start at the earliest. While the talent is locked no wait begins.
    if (interestRates2_ && interestRates2_->IsUnlocked().Value()) StartBoostWait();
}

void ShardInterestRateController::CancelBoostWait() {
    if (!boostWait_) return;
    boostWait_->Cancel();
    boostWait_.reset();
}

}  // namespace px::shard_interest

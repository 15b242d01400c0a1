/*
 * Binds the advertising services of the composition root, from the provider up to the objects that
 * use its ads. One NoAdsAdProvider sits under the rewarded ads made here; the timed placement, the
 * boosts and the watched counter are then built on those ads, so the order of the bindings follows
 * who looks up whom. The boost times and the ad count come from saveData_, which must be filled in
 * before this runs.
 */
#include <memory>
#include <string>
#include <vector>

#include "common/ads/ads_watched_counter.h"
#include "common/ads/mediation_ad_provider.h"
#include "common/ads/no_ads_ad_provider.h"
#include "common/ads/rewarded_ad.h"
#include "common/ads/rewarded_ad_reactive_asset.h"
#include "common/ads/timed_ad_placement_manager.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/onboarding/all_flows_completed.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/time_provider/time_provider.h"
#include "game/bootstrapping/bootstrap_project.h"
#include "game/domain/ad_placements/instant_income_timed_ad_placement.h"
#include "game/domain/damage_statistics/damage_stat_provider.h"
#include "game/domain/ids/ad_ids.h"
#include "game/domain/timed_ad_boosts/timed_ad_boost_collection_controller.h"
#include "game/domain/timed_ad_boosts/timed_ad_boost_save_data_controller.h"

namespace px::game {

namespace {

// True once every tutorial flow is complete; false until the tutorial binds its flows.
rx::Observable<bool> AllTutorialFlowsCompleted(std::shared_ptr<const onboarding::AllFlowsCompleted::LateFlows> flows) {
    // Shared so that the observable's closure keeps the object alive; a plain local would be gone
    // before anyone subscribes.
    auto completed = std::make_shared<onboarding::AllFlowsCompleted>(std::move(flows));
    return rx::Observable<bool>(
        [completed](rx::Observer<bool> observer) { return completed->Value().SubscribeObserver(std::move(observer)); });
}

}  // namespace

void BootstrapProjectInternal::InstallAds() {
    // Bound under its own type only; the rewarded ads below get the other provider, so this one
    // shows none of them.
    Bind<ads::MediationAdProvider>(std::make_shared<ads::MediationAdProvider>(settings_.mediationSdk, CrashReporter()));
    // Every placement shows through the provider that shows no ads: each show succeeds at once.
    const auto provider = std::make_shared<ads::NoAdsAdProvider>();
    Bind<ads::NoAdsAdProvider>(provider);
    Bind<ads::IRewardedAdProvider>(provider);
    // Turns each rewarded ad asset into an IRewardedAd with the asset's id and name; the placement
    // and the boosts below look theirs up by id.
    BindAllReactiveAssets<ads::RewardedAdReactiveAsset, ads::IRewardedAd>(
        [&provider](const std::shared_ptr<ads::RewardedAdReactiveAsset>& asset) {
            return std::make_shared<ads::RewardedAd>(asset->AdId(), asset->Name(), nullptr, nullptr, provider);
        });

    Bind<ads::ITimedAdPlacement>(
        std::make_shared<ad_placements::InstantIncomeTimedAdPlacement>(
            *Get<ad_placements::InstantIncomeTimedAdPlacementConfig>(),
            Get<ads::IRewardedAd>(BindingKey(ids::AdIds::InstantIncome)), Get<inventory::IInventoryItemCollection>(),
            GetAsReadOnlyReactiveProperty<damage_statistics::IDamageStatProvider>()),
        BindingKey(ids::AdIds::InstantIncome));
    // Time counts only while no ad is on screen.
    const auto tickActiveTime = std::make_shared<rx::DerivedProperty<bool>>(
        provider->IsWatchingAd().Select([](bool watching) { return !watching; }));
    // ToVector takes the placements bound so far, so a new one has to be bound above this line to
    // be managed.
    Bind<ads::ITimedAdPlacementManager>(std::make_shared<ads::TimedAdPlacementManager>(
        *Get<ads::TimedAdPlacementManagerConfig>(), GetAll<ads::ITimedAdPlacement>().ToVector(),
        AllTutorialFlowsCompleted(GetAsReadOnlyReactiveProperty<onboarding::OnboardingFlowsById>()), tickActiveTime));

    const auto boosts = Bind<timed_ad_boosts::ITimedAdBoostCollectionController>(
        std::make_shared<timed_ad_boosts::TimedAdBoostCollectionController>(
            *Get<timed_ad_boosts::TimedAdBoostCollectionConfig>(),
            Get<ads::IRewardedAd>(BindingKey(ids::AdIds::TimedAdBoost)), Get<time_provider::ITimeProvider>(),
            std::make_shared<const timed_ad_boosts::StatsById>(
                GetAllWithId<std::string, processing_pipelines::IProcessingPipelineStat>()),
            saveData_->timedAdBoostSaveData->activeUntilByPositionIndex));
    // Pairs the boost controller with the same save record whose activeUntilByPositionIndex it was
    // built from; handing either of them another record would part the running boosts from the
    // saved ones.
    Bind<timed_ad_boosts::TimedAdBoostSaveDataController>(
        std::make_shared<timed_ad_boosts::TimedAdBoostSaveDataController>(saveData_->timedAdBoostSaveData, boosts));

    // Like the placements above, this is a list of the ads bound by now; one bound later would not
    // reach the counter.
    Bind<ads::AdsWatchedCounter>(std::make_shared<ads::AdsWatchedCounter>(saveData_->metaSaveData->totalAdsWatchedCount,
                                                                          GetAll<ads::IRewardedAd>().ToVector()));
}

}  // namespace px::game

/*
 * Builds a small, fixed set of ad content: rewarded placements, SDK configs, the instant-income
 * offer, its timing and the boosts. Two local lambdas do the repeated work, one wrapping a config
 * value as an asset and the other filling in a boost. The results share one base pointer type, so
 * they can be put in a single content list.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/ads/bootstrap_mediation_sdk.h"
#include "common/ads/rewarded_ad_reactive_asset.h"
#include "common/ads/timed_ad_placement_manager.h"
#include "common/dependency_injection/binding_observer.h"
#include "common/reactive_assets/reactive_asset.h"
#include "game/domain/ad_placements/instant_income_timed_ad_placement.h"
#include "game/domain/timed_ad_boosts/timed_ad_boost_config.h"
#include "sdk/attribution/attribution_sdk.h"

namespace px::game::testing {

// The ads in miniature: the three placements; an instant-income offer of 30 s after 5 s, every minute; boosts
// lasting ten minutes that multiply "DamageIncome", "TapDamageDpsPercentage" and "GameSpeed" by 2, and a final
// boost that multiplies "DamageIncome" by 3.
inline std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> SmallAdsContent() {
    using timed_ad_boosts::TimedAdBoostConfig;
    // The template parameter is deduced from the argument, so each config is wrapped in a
    // ReactiveAsset of its own exact type, and the base pointer lets the different types share a
    // vector. The value is handed over as the default, with the flag set that puts it to use.
    const auto asset = []<typename T>(T value) -> std::shared_ptr<dependency_injection::IBindingObserver> {
        return std::make_shared<reactive_assets::ReactiveAsset<T>>(typename reactive_assets::ReactiveAsset<T>::Settings{
            .defaultValue = std::move(value), .useDefaultValue = true});
    };
    // The texts are derived from the index, so boosts can be told apart by what they show: index 1
    // gives "Boost 1", "About 1" and "Watch 1". Each boost carries a single multiplying modifier.
    const auto boost = [](int32_t index, std::string stat, double factor) {
        return TimedAdBoostConfig{
            .positionIndex = index,
            .displayName = "Boost " + std::to_string(index),
            .description = "About " + std::to_string(index),
            .noAdsButtonText = "Watch " + std::to_string(index),
            .modifiers = {
                {.id = std::move(stat), .value = BigDouble(factor), .mode = processing_pipelines::Mode::Multiply}}};
    };
    std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> assets;
    for (const char* id : {"DoubleIdleIncome", "InstantIncome", "TimedAdBoost"}) {
        // Placements have an asset class of their own and so bypass the wrapper above. The id
        // serves as the name too and gives the Android unit, for example "unit-InstantIncome"; the
        // iOS one is left empty.
        assets.push_back(std::make_shared<ads::RewardedAdReactiveAsset>(ads::RewardedAdReactiveAsset::Settings{
            .id = id, .name = id, .adIdAndroid = std::string("unit-") + id, .adIdIos = {}}));
    }
    assets.push_back(asset(ads::MediationSdkConfig{.sdkKey = "small"}));
    assets.push_back(asset(attribution::AttributionSdkConfig{.sdkKey = "small"}));
    assets.push_back(asset(ad_placements::InstantIncomeTimedAdPlacementConfig{.activeTimeSeconds = 30,
                                                                              .dpsMultiplier = BigDouble(60.0),
                                                                              .minShardAmount = BigDouble(100.0),
                                                                              .description = "Shards now"}));
    // Both ends of each range are equal, so a delay picked from it can only be 5 seconds at first
    // and 60 afterwards, which makes the timing predictable.
    assets.push_back(asset(ads::TimedAdPlacementManagerConfig{.initialDelayRangeInSeconds = {5, 5},
                                                              .adFrequencyRangeInSeconds = {60, 60}}));
    // The final boost takes index 3, right after the regular 0 to 2. It acts on the same stat as
    // boost 0 but with factor 3 instead of 2, so the two can be told apart by their effect.
    assets.push_back(asset(timed_ad_boosts::TimedAdBoostCollectionConfig{
        .titleText = "Boosts",
        .allBoostsActiveDescription = "All running",
        .boostActiveTimeSeconds = 600,
        .finalBoostConfig = boost(3, "DamageIncome", 3),
        .boostConfigs = {boost(0, "DamageIncome", 2), boost(1, "TapDamageDpsPercentage", 2),
                         boost(2, "GameSpeed", 2)}}));
    return assets;
}

}  // namespace px::game::testing

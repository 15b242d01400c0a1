#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/ads/bootstrap_mediation_sdk.h"
#include "common/ads/rewarded_ad_reactive_asset.h"
#include "common/ads/timed_ad_placement_manager.h"
#include "common/sheets/table.h"
#include "game/domain/ad_placements/instant_income_timed_ad_placement.h"
#include "game/domain/timed_ad_boosts/timed_ad_boost_config.h"
#include "sdk/attribution/attribution_sdk.h"

namespace px::game {

// The sheet files of the ads, under the content folder.
struct AdsContentFiles {
    static constexpr std::string_view Placements = "sheets/ads_placements.csv";
    static constexpr std::string_view Mediation = "sheets/ads_mediation.csv";
    static constexpr std::string_view InstantIncome = "sheets/ads_instant_income.csv";
    static constexpr std::string_view TimedPlacements = "sheets/ads_timed_placements.csv";
    static constexpr std::string_view TimedBoosts = "sheets/ads_timed_boosts.csv";
    static constexpr std::string_view Services = "sheets/services.csv";
};

// The settings of the consent, terms and attribution services.
struct ServicesConfig {
    attribution::AttributionSdkConfig attribution;
    // The consent stand-in shows its form at the first start.
    bool consentFormRequired = false;
    std::string termsOfServiceUrl;
    std::string privacyPolicyUrl;
};

// The records of the rewarded placements, the mediation SDK, the timed offers and the timed boosts.
struct AdsContent {
    // One per placement, in sheet order; start-up binds a placement under each Id.
    std::vector<ads::RewardedAdReactiveAsset::Settings> placements;
    ads::MediationSdkConfig mediation;
    ad_placements::InstantIncomeTimedAdPlacementConfig instantIncome;
    ads::TimedAdPlacementManagerConfig timedPlacements;
    timed_ad_boosts::TimedAdBoostCollectionConfig timedBoosts;
    ServicesConfig services;
};

// Reads the six sheets through `read`, which gives the table of a file. Throws sheets::SheetError naming file,
// row and column for a sheet that does not read.
AdsContent ReadAdsContent(const std::function<const sheets::Table&(std::string_view file)>& read);

// The placements' assets, each keyed by its placement Id.
std::vector<std::shared_ptr<ads::RewardedAdReactiveAsset>> MakeRewardedAdAssets(const AdsContent& content);

// The assets of the ads content: the placements by Id, the other records with an empty Id.
template <class AssetList>
void AddAdsAssets(const AdsContent& content, AssetList& assets) {
    for (auto& placement : MakeRewardedAdAssets(content)) assets.AddAsset(std::move(placement));
    assets.template Add<ads::MediationSdkConfig>({}, content.mediation);
    assets.template Add<ad_placements::InstantIncomeTimedAdPlacementConfig>({}, content.instantIncome);
    assets.template Add<ads::TimedAdPlacementManagerConfig>({}, content.timedPlacements);
    assets.template Add<timed_ad_boosts::TimedAdBoostCollectionConfig>({}, content.timedBoosts);
    assets.template Add<attribution::AttributionSdkConfig>({}, content.services.attribution);
}

}  // namespace px::game

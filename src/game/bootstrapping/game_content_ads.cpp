/*
 * Gathers the ad and service sheets into one AdsContent and turns its placements into shareable
 * assets. ReadAdsContent asks the caller's `read` for one table after another and copies the cells
 * into plain records. MakeRewardedAdAssets runs later on the finished content, when AddAdsAssets
 * fills the asset list. Neither function keeps state between calls.
 */
#include "game/bootstrapping/game_content_ads.h"

#include <string>

namespace px::game {

AdsContent ReadAdsContent(const std::function<const sheets::Table&(std::string_view file)>& read) {
    AdsContent content;
    for (const auto& [id, row] : read(AdsContentFiles::Placements).GetRowsByKey("Id")) {
        content.placements.push_back({.id = id,
                                      .name = row.Get<std::string>("Name"),
                                      .adIdAndroid = row.Get<std::string>("AdIdAndroid"),
                                      .adIdIos = row.Get<std::string>("AdIdIos")});
    }
    content.mediation.sdkKey = read(AdsContentFiles::Mediation).GetFirst<std::string>("SdkKey");
    content.instantIncome =
        ad_placements::InstantIncomeTimedAdPlacementConfig::FromSheet(read(AdsContentFiles::InstantIncome));
    // The whole sheet counts as a single item, with no key column to pick a row, so both ranges
    // belong to the one record.
    const sheets::TableItem timed = read(AdsContentFiles::TimedPlacements).AsTableItem();
    content.timedPlacements = {.initialDelayRangeInSeconds = timed.Get<Vec2>("InitialDelayRangeInSeconds"),
                               .adFrequencyRangeInSeconds = timed.Get<Vec2>("AdFrequencyRangeInSeconds")};
    content.timedBoosts = timed_ad_boosts::TimedAdBoostCollectionConfig::FromSheet(read(AdsContentFiles::TimedBoosts));
    const sheets::TableItem services = read(AdsContentFiles::Services).AsTableItem();
    content.services = {.attribution = {.sdkKey = services.Get<std::string>("AttributionSdkKey")},
                        .consentFormRequired = services.Get<bool>("ConsentFormRequired"),
                        .termsOfServiceUrl = services.Get<std::string>("TermsOfServiceUrl"),
                        .privacyPolicyUrl = services.Get<std::string>("PrivacyPolicyUrl")};
    return content;
}

std::vector<std::shared_ptr<ads::RewardedAdReactiveAsset>> MakeRewardedAdAssets(const AdsContent& content) {
    std::vector<std::shared_ptr<ads::RewardedAdReactiveAsset>> assets;
    // Exactly one asset follows per placement, so the vector never reallocates in the loop. With
    // no placements the result is empty.
    assets.reserve(content.placements.size());
    for (const ads::RewardedAdReactiveAsset::Settings& placement : content.placements) {
        assets.push_back(std::make_shared<ads::RewardedAdReactiveAsset>(placement));
    }
    return assets;
}

}  // namespace px::game

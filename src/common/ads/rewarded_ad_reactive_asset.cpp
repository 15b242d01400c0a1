#include "common/ads/rewarded_ad_reactive_asset.h"

#include <utility>

namespace px::ads {

RewardedAdReactiveAsset::RewardedAdReactiveAsset(Settings settings)
    : ReadOnlyReactiveAsset(std::move(settings.id)),
      name_(std::move(settings.name)),
      adIdAndroid_(std::move(settings.adIdAndroid)),
      adIdIos_(std::move(settings.adIdIos)) {
    ResetValue();
}

void RewardedAdReactiveAsset::ResetValue() {
    // The replaced value ends after the new one is in place, as with every asset.
    std::optional<rx::Property<std::shared_ptr<IRewardedAd>>> replaced = std::move(value_);
    value_.emplace(nullptr);
}

}  // namespace px::ads

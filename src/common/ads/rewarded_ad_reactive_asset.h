#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/ads/rewarded_ad.h"
#include "common/reactive_assets/reactive_asset.h"
#include "core/rx/property.h"

namespace px::ads {

// The authored slot of one rewarded placement: its placement name and unit ids, and as its value the placement
// that start-up builds from them and binds under IRewardedAd with the asset's Id as key.
class RewardedAdReactiveAsset final : public reactive_assets::ReadOnlyReactiveAsset<std::shared_ptr<IRewardedAd>> {
public:
    struct Settings {
        std::string id;
        std::string name;
        std::string adIdAndroid;
        // Kept with the configuration; no platform of this game reads it.
        std::string adIdIos;
    };

    explicit RewardedAdReactiveAsset(Settings settings);

    const std::string& Name() const { return name_; }
    // The unit id the placement shows.
    const std::string& AdId() const { return adIdAndroid_; }

    const std::shared_ptr<IRewardedAd>& Value() const override { return value_->Value(); }
    bool HasValue() const override { return true; }
    rx::Subscription SubscribeObserver(rx::Observer<std::shared_ptr<IRewardedAd>> observer) const override {
        return value_->SubscribeObserver(std::move(observer));
    }
    void ResetValue() override;
    bool HasDefaultValue() const override { return false; }
    void OnBound(const dependency_injection::BoundValue& value) override { value_->Set(value.As<IRewardedAd>()); }

private:
    std::string name_;
    std::string adIdAndroid_;
    std::string adIdIos_;
    std::optional<rx::Property<std::shared_ptr<IRewardedAd>>> value_;
};

}  // namespace px::ads

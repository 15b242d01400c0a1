#pragma once

#include <memory>
#include <vector>

#include "common/ads/rewarded_ad_reactive_asset.h"

namespace px::game {

// The game's rewarded placements, new slots for one game: start-up builds a placement for each and binds it
// under its Id ("DoubleIdleIncome"). Every show goes through the provider that shows no ads, so they carry no
// ad unit ids.
std::vector<std::shared_ptr<ads::RewardedAdReactiveAsset>> MakeRewardedPlacements();

}  // namespace px::game

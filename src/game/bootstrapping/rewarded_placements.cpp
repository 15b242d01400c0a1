/*
 * Creates the single rewarded placement anew on each call, so two calls never share an object.
 */
#include "game/bootstrapping/rewarded_placements.h"

namespace px::game {

std::vector<std::shared_ptr<ads::RewardedAdReactiveAsset>> MakeRewardedPlacements() {
    return {std::make_shared<ads::RewardedAdReactiveAsset>(
        ads::RewardedAdReactiveAsset::Settings{.id = "DoubleIdleIncome", .name = "DoubleIdleIncome"})};
}

}  // namespace px::game

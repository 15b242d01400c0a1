/*
 * Looks up a level's rewards in the currently held pass each time the level model changes, and
 * hands the front item to a child item presenter or clears it.
 */
#include "game/presentation/battle_pass/battle_pass_level_reward_presenter.h"

#include <span>
#include <utility>

namespace px::presentation::battle_pass {

// The child presenter takes its settings out of settings_, so settings_ has to stay declared
// before reward_.
BattlePassLevelRewardPresenter::BattlePassLevelRewardPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)),
      settings_(std::move(settings)),
      reward_(std::move(settings_.rewardPresenter)) {}

void BattlePassLevelRewardPresenter::OnModelChanged(const int32_t& level) {
    const auto pass = settings_.battlePass ? settings_.battlePass->Value() : nullptr;
    if (level == 0 || !pass) {
        reward_.Clear();
        return;
    }
    const auto& config = pass->Config();
    // Rewards is asked for a track and level within the config; otherwise an empty span leads to
    // the clearing branch.
    const bool known = settings_.trackIndex >= 0 && static_cast<size_t>(settings_.trackIndex) < config.tracks.size() &&
                       level > 0 && level <= config.LevelCount();
    const auto items =
        known ? config.Rewards(settings_.trackIndex, level) : std::span<const px::inventory::InventoryItem>();
    if (items.empty()) {
        reward_.Clear();
        return;
    }
    reward_.Present(items.front());
}

}  // namespace px::presentation::battle_pass

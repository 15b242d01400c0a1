/*
 * Binds one upgrade track to its row: the name and icon are set once per model, while UpdateView
 * redraws everything that depends on the level whenever the track reports one.
 */
#include "game/presentation/space_exploration/space_exploration_mission_rocket_upgrade_presenter.h"

namespace px::presentation::explore {

void SpaceExplorationMissionRocketUpgradePresenter::OnModelChanged(const UpgradePtr& upgrade) {
    const auto& config = upgrade->Config();
    if (ui_kit::TextView* name = settings_.displayNameText.Get()) name->Set(config.displayName);
    if (ui::Image* icon = settings_.iconImage.Get()) icon->SetSprite(config.icon);
    ModelSubscriptions() += settings_.upgradeButtonColorPaletteSwitcher.SetActive(upgrade->CanAffordLevelUp());
    ModelSubscriptions() += upgrade->CurrentLevel().Subscribe([this, upgrade](int32_t) { UpdateView(upgrade); });
    if (ui::Button* button = settings_.upgradeButton.Get()) {
        ModelSubscriptions() += button->OnClick().Subscribe([upgrade] {
            // The level is read at click time, not when the row was bound, so a press at the last
            // level never reaches TryLevelUp.
            if (upgrade->CurrentLevel().Value() < upgrade->Config().MaxLevel()) (void)upgrade->TryLevelUp();
        });
    }
}

void SpaceExplorationMissionRocketUpgradePresenter::UpdateView(const UpgradePtr& upgrade) {
    const auto& config = upgrade->Config();
    const int32_t level = upgrade->CurrentLevel().Value();
    const bool isMax = level >= config.MaxLevel();
    ship_detail::SetActive(settings_.maxLevelObjects, isMax);
    ship_detail::SetActive(settings_.notMaxLevelObjects, !isMax);
    if (ui_kit::TextView* text = settings_.levelText.Get()) text->Set(level);
    cost_.Clear();
    // Must stay ahead of the lookup, which has no next entry to read at the last level; at level 2
    // of 5 it reads levels[3]. The price was already cleared above.
    if (isMax) return;
    const auto& next = config.levels[static_cast<size_t>(level) + 1];
    cost_.Present(next.levelUpCost.TypeId(), next.levelUpCost.Amount());
    if (ui_kit::TextView* xp = settings_.rocketXpText.Get()) xp->Set(next.rocketXpReward);
}

}  // namespace px::presentation::explore

/*
 * Copies one upgrade configuration into every live view of three lists, skipping references whose
 * view is gone.
 */
#include "game/presentation/ship_detail/level_upgrade_config_presenter.h"

namespace px::presentation::ship_detail {

void LevelUpgradeConfigPresenter::Present(const level_upgrades::LevelUpgradeConfig* config) {
    config_ = config;
    // The pointer is stored before this return, so after a null Shown() reports null although the
    // views keep their old content.
    if (!config) return;
    for (const auto& icon : settings_.icons) {
        if (ui::Image* live = icon.Get()) live->SetSprite(config->icon);
    }
    for (const auto& name : settings_.names) {
        if (ui_kit::TextView* live = name.Get()) live->Set(config->displayName, 0);
    }
    for (const auto& description : settings_.descriptions) {
        if (ui_kit::TextView* live = description.Get()) live->Set(config->description, 0);
    }
}

}  // namespace px::presentation::ship_detail

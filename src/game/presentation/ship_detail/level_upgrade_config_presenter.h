#pragma once

#include <vector>

#include "common/ui/text/text_view.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "game/domain/level_upgrades/level_upgrade_config.h"

namespace px::presentation::ship_detail {

// Writes an upgrade's icon, name (argument 0 of each name view) and description into its views; empty lists are
// skipped.
class LevelUpgradeConfigPresenter final : public scene::Component {
public:
    struct Settings {
        std::vector<scene::Ref<ui::Image>> icons;
        std::vector<scene::Ref<ui_kit::TextView>> names;
        std::vector<scene::Ref<ui_kit::TextView>> descriptions;
    };

    explicit LevelUpgradeConfigPresenter(Settings settings) : settings_(std::move(settings)) {}

    // Null lets go of the configuration and leaves the views as they are. The configuration must outlive its
    // presentation: the upgrade that holds it does.
    void Present(const level_upgrades::LevelUpgradeConfig* config);
    const level_upgrades::LevelUpgradeConfig* Shown() const { return config_; }

private:
    Settings settings_;
    const level_upgrades::LevelUpgradeConfig* config_ = nullptr;
};

}  // namespace px::presentation::ship_detail

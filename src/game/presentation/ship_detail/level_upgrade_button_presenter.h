#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "game/kit/card.h"
#include "game/presentation/ship_detail/level_upgrade_config_presenter.h"
#include "game/presentation/ship_detail/level_upgrade_presenter.h"
#include "game/presentation/ship_detail/ship_detail_assets.h"

namespace px::presentation::ship_detail {

// The button of one level upgrade in the ship detail pop-up: whether it is selected, locked or unlocked, whether
// it is the sanctuary's chosen upgrade, and a dot while its next level can be bought now. A click selects the
// upgrade in the pop-up, or clears the selection when it was selected, and fires LevelUpgradeClickedSignal either
// way. Redraws at most once a frame.
class LevelUpgradeButtonPresenter final : public UpgradePresenterBase {
public:
    struct Settings {
        ModelSettings model;
        ShipDetailAssets assets;
        scene::Ref<ui::Button> button;
        // Its state follows the selection and the dot; the lists below are applied after it.
        scene::Ref<kit::CardView> card;
        scene::Ref<scene::Node> notificationDot;
        scene::Ref<LevelUpgradeConfigPresenter> config;
        std::vector<scene::Ref<scene::Node>> selectedObjects;
        std::vector<scene::Ref<scene::Node>> lockedObjects;
        std::vector<scene::Ref<scene::Node>> unlockedObjects;
        scene::Ref<scene::Node> sanctuaryMarker;
    };

    explicit LevelUpgradeButtonPresenter(Settings settings)
        : UpgradePresenterBase(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const level_upgrades::LevelUpgradePtr& upgrade) override;
    void OnModelChangedToNull() override;

private:
    void Redraw();
    void OnClicked();

    Settings settings_;
    level_upgrades::LevelUpgradePtr upgrade_;
    std::shared_ptr<px::ships::ISanctuaryBuilding> sanctuary_;
    std::shared_ptr<level_upgrades::ILevelUpgradeUnlockableProvider> unlockable_;
    const rx::ReadOnlyProperty<bool>* unlocked_ = nullptr;
    LevelUpgradeClickedSignal signal_;
};

}  // namespace px::presentation::ship_detail

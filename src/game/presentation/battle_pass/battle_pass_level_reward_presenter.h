#pragma once

#include <cstdint>
#include <memory>

#include "common/views/reactive_asset_reference_component.h"
#include "game/domain/battle_pass/battle_pass_controller.h"
#include "game/presentation/inventory/inventory_item_amount_presenter.h"

namespace px::presentation::battle_pass {

// One reward of the active pass: the first item of its track at the level its model names. Level 0, a level or
// track the pass lacks, or no active pass show nothing.
class BattlePassLevelRewardPresenter final : public views::ReactiveAssetReferenceComponent<int32_t> {
public:
    struct Settings {
        ModelSettings model;
        std::shared_ptr<const px::battle_pass::BattlePassControllerReactiveAsset> battlePass;
        inventory::presentation::InventoryItemAmountPresenter::Settings rewardPresenter;
        int32_t trackIndex = 0;
    };

    explicit BattlePassLevelRewardPresenter(Settings settings);

protected:
    void OnModelChanged(const int32_t& level) override;
    void OnModelChangedToNull() override { reward_.Clear(); }

private:
    Settings settings_;
    inventory::presentation::InventoryItemAmountPresenter reward_;
};

}  // namespace px::presentation::battle_pass

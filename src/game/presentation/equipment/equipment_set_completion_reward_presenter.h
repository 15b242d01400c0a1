#pragma once

#include <memory>
#include <vector>

#include "common/flying_icons/flying_icons_controller.h"
#include "common/inventory/serializable_inventory_item_collection.h"
#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/domain/equipment/equipment_item_level_controller.h"
#include "game/domain/equipment/equipment_set_completion_reward_controller.h"
#include "game/presentation/equipment/equipment_assets.h"
#include "game/presentation/equipment/equipment_set_button_presenter.h"
#include "game/presentation/inventory/inventory_item_amount_presenter.h"

namespace px::presentation::equipment {

// The parts both reward views show: the progress, the first reward item and the claim button, with what shows
// while it can and cannot be claimed.
struct RewardViewParts {
    // Argument 0: done, argument 1: all.
    scene::Ref<ui_kit::TextView> setProgressText;
    inventory::presentation::InventoryItemAmountPresenter::Settings rewardPresenter;
    scene::Ref<ui::Button> claimButton;
    std::vector<scene::Ref<scene::Node>> notClaimableObjects;
    std::vector<scene::Ref<scene::Node>> claimableObjects;
    // Where the claimed items fly from.
    scene::Ref<ui::RectTransform> flyingIconsSource;

    void ShowClaimable(bool canClaim, int done, int all) const;
    void FlyFrom(flying_icons::IFlyingIconsController* icons,
                 const inventory::SerializableInventoryItemCollection& items) const;
};

// The one-time reward of the set shown in the set pop-up: how many of its items are crafted, the reward, and the
// claim button once every item is crafted and until the reward is claimed. Redraws at most once a frame.
class EquipmentSetCompletionRewardPresenter final : public EquipmentSetViewBase {
public:
    struct Settings {
        ModelSettings model;
        std::shared_ptr<px::equipment::EquipmentSetCompletionRewardControllerReactiveAsset> setCompletionController;
        std::shared_ptr<flying_icons::FlyingIconsControllerReactiveAsset> flyingIconsController;
        std::shared_ptr<px::equipment::EquipmentItemLevelControllerReactiveAsset> equipmentLevelController;
        RewardViewParts parts;
    };

    explicit EquipmentSetCompletionRewardPresenter(Settings settings);

protected:
    void OnModelChanged(const std::shared_ptr<const px::equipment::EquipmentSetConfig>& set) override;
    void OnModelChangedToNull() override;

private:
    void UpdateView();
    void OnClaimClicked();

    Settings settings_;
    inventory::presentation::InventoryItemAmountPresenter reward_;
    std::shared_ptr<const px::equipment::EquipmentSetConfig> set_;
    std::shared_ptr<px::equipment::IEquipmentSetCompletionRewardController> completion_;
    const std::vector<px::equipment::EquipmentPtr>* items_ = nullptr;
};

// The one-time reward for completing every set: how many sets are complete, the reward and its claim button.
// Redraws at most once a frame.
class AllSetCompletionRewardPresenter final
    : public views::ReactiveAssetReferenceComponent<
          std::shared_ptr<px::equipment::IEquipmentSetCompletionRewardController>> {
public:
    struct Settings {
        ModelSettings model;
        std::shared_ptr<flying_icons::FlyingIconsControllerReactiveAsset> flyingIconsController;
        Slot<SetsById> setConfigCollection;
        RewardViewParts parts;
    };

    explicit AllSetCompletionRewardPresenter(Settings settings);

protected:
    void OnModelChanged(
        const std::shared_ptr<px::equipment::IEquipmentSetCompletionRewardController>& completion) override;
    void OnModelChangedToNull() override { completion_ = nullptr; }

private:
    void UpdateView();
    void OnClaimClicked();

    Settings settings_;
    inventory::presentation::InventoryItemAmountPresenter reward_;
    std::shared_ptr<px::equipment::IEquipmentSetCompletionRewardController> completion_;
    SetsById sets_;
};

// The dot that shows while any equipment item's next level can be crafted now.
class CanLevelUpAnyEquipmentNotificationDotPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<px::equipment::IEquipmentItemLevelController>> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<scene::Node> notificationDot;
    };

    explicit CanLevelUpAnyEquipmentNotificationDotPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const std::shared_ptr<px::equipment::IEquipmentItemLevelController>& levels) override {
        ModelSubscriptions() += levels->CanLevelUpAnyEquipment().Subscribe([this](bool can) {
            if (scene::Node* dot = settings_.notificationDot.Get()) dot->SetActive(can);
        });
    }
    void OnModelChangedToNull() override {
        if (scene::Node* dot = settings_.notificationDot.Get()) dot->SetActive(false);
    }

private:
    Settings settings_;
};

}  // namespace px::presentation::equipment

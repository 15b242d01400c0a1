#pragma once

#include <memory>
#include <vector>

#include "common/flying_icons/flying_icons_controller.h"
#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/subscription.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/domain/claimable_missions/claimable_mission_collection_controller.h"
#include "game/domain/claimable_missions/claimable_mission_config.h"
#include "game/presentation/inventory/inventory_item_amount_presenter.h"

namespace px::presentation::claimable_missions {

using MissionConfigPtr = std::shared_ptr<const px::claimable_missions::ClaimableMissionConfig>;
using ChainPtr = std::shared_ptr<px::claimable_missions::IClaimableMissionCollectionController>;

// One mission's description and rewards, a reward a slot in order; the slots left over are cleared. A null
// model leaves the view as it was.
class ClaimableMissionConfigPresenter final : public views::ReactiveAssetReferenceComponent<MissionConfigPtr> {
public:
    struct Settings {
        ModelSettings model;
        std::vector<scene::Ref<ui_kit::TextView>> descriptionTexts;
        std::vector<inventory::presentation::InventoryItemAmountPresenter::Settings> rewardPresenters;
    };
    explicit ClaimableMissionConfigPresenter(Settings settings);

protected:
    void OnModelChanged(const MissionConfigPtr& config) override;

private:
    std::vector<scene::Ref<ui_kit::TextView>> descriptionTexts_;
    std::vector<std::unique_ptr<inventory::presentation::InventoryItemAmountPresenter>> rewardPresenters_;
};

// The widget of the active claimable mission: hidden while the chain has none; otherwise its mission, and one
// button that claims it once its goal is met (the rewards fly from the button) or else shows its target.
class ClaimableMissionPresenter final : public views::ReactiveAssetReferenceComponent<ChainPtr> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui::Button> button;
        scene::Ref<ClaimableMissionConfigPresenter> configPresenter;
        std::vector<scene::Ref<scene::Node>> notClaimableObjects;
        std::vector<scene::Ref<scene::Node>> claimableObjects;
        reactive_assets::AssetOf<std::shared_ptr<flying_icons::IFlyingIconsController>> flyingIconsController;
    };
    explicit ClaimableMissionPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const ChainPtr& chain) override;
    void OnModelChangedToNull() override;

private:
    void OnActiveMissionChanged();
    void OnButtonClicked();

    Settings settings_;
    ChainPtr chain_;
    rx::SubscriptionBag activeMissionSubscriptions_;
};

}  // namespace px::presentation::claimable_missions

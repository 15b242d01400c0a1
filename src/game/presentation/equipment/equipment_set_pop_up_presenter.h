#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/subscription.h"
#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/domain/equipment/equipment_item_level_controller.h"
#include "game/presentation/equipment/equipment_assets.h"
#include "game/presentation/equipment/equipment_button_presenter.h"
#include "game/presentation/equipment/equipment_set_button_presenter.h"

namespace px::presentation::equipment {

// Decorations of the set pop-up that belong to one set.
struct SetPresenter {
    std::string setId;
    std::vector<scene::Ref<scene::Node>> activeSetObjects;

    void SetActiveSet(const std::string& activeSetId) const;
};

// The set pop-up: the selected set's name, items and completion reward, paging to the next or previous set in a
// ring, and the item detail panel, which slides in while an item is selected and out when none is. Changing the
// set clears the selection and hides the panel at once.
class EquipmentSetPopUpPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<px::equipment::IEquipmentItemLevelController>> {
public:
    struct Settings {
        ModelSettings model;
        std::shared_ptr<px::equipment::EquipmentSetConfigReactiveAsset> selectedSet;
        std::shared_ptr<px::equipment::EquipmentControllerReactiveAsset> selectedEquipment;
        Slot<SetsById> setConfigCollection;
        std::vector<scene::Ref<ui_kit::TextView>> setNameTexts;
        scene::Ref<ui::Button> nextSetButton;
        scene::Ref<ui::Button> previousSetButton;
        std::vector<scene::Ref<EquipmentViewBase>> equipmentPresenters;
        scene::Ref<EquipmentViewBase> equipmentDetailPresenter;
        scene::Ref<EquipmentSetViewBase> completionRewardPresenter;
        std::vector<SetPresenter> setPresenters;
        scene::Ref<ui::RectTransform> equipmentDetailTarget;
        scene::Ref<ui::RectTransform> equipmentContainer;
        float animationDuration = 0.3f;
        animation::Ease slideInEasing = animation::Ease::OutQuad;
        animation::Ease slideOutEasing = animation::Ease::InQuad;
        // Canvas units.
        float slideOffset = 330;
    };

    explicit EquipmentSetPopUpPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

    bool IsDetailPresenterVisible() const { return isDetailPresenterVisible_; }

protected:
    void OnComponentCreated() override;
    void OnModelChanged(const std::shared_ptr<px::equipment::IEquipmentItemLevelController>& levels) override;
    void OnModelChangedToNull() override;

private:
    void OnChangeSetClicked(bool isForward);
    void OnSelectedSetChanged(const std::shared_ptr<const px::equipment::EquipmentSetConfig>& set);
    void SetDetailPresenterVisible(bool visible, bool immediate);
    void SetPivots(float detail, float container);
    // The sets by ascending SortIndex.
    std::vector<std::shared_ptr<const px::equipment::EquipmentSetConfig>> SetsInOrder() const;

    Settings settings_;
    std::shared_ptr<px::equipment::IEquipmentItemLevelController> levels_;
    rx::SubscriptionBag setSubscriptions_;
    float hiddenDetailPivotY_ = 0;
    float visibleDetailPivotY_ = 0;
    float normalContainerPivotY_ = 0;
    float adjustedContainerPivotY_ = 0;
    animation::Tween animationSequence_;
    bool isDetailPresenterVisible_ = false;
};

}  // namespace px::presentation::equipment

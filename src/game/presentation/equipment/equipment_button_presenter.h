#pragma once

#include <memory>
#include <vector>

#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/render/color.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/domain/equipment/equipment_controller.h"
#include "game/domain/equipment/equipment_item_level_controller.h"

namespace px::presentation::equipment {

// What every view of one equipment item is: a component whose model is the item.
using EquipmentViewBase = views::ReactiveAssetReferenceComponent<px::equipment::EquipmentPtr>;

// One item of the set pop-up: its icon (the locked one, tinted, until it is crafted), its level from 2 on, a dot
// while its next level can be crafted now and the selection look; a click selects it, or clears the selection
// when it was the selected one.
class EquipmentButtonPresenter final : public EquipmentViewBase {
public:
    struct Settings {
        ModelSettings model;
        std::shared_ptr<px::equipment::EquipmentControllerReactiveAsset> selectedEquipment;
        std::shared_ptr<px::equipment::EquipmentItemLevelControllerReactiveAsset> levelController;
        scene::Ref<ui::Image> icon;
        // Argument 0: the level.
        scene::Ref<ui_kit::TextView> levelText;
        scene::Ref<scene::Node> notificationDot;
        scene::Ref<ui::Button> selectButton;
        std::vector<scene::Ref<scene::Node>> selectedContent;
        Color lockedIconColor = Color::White();
    };

    explicit EquipmentButtonPresenter(Settings settings)
        : EquipmentViewBase(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const px::equipment::EquipmentPtr& item) override;
    void OnModelChangedToNull() override { item_ = nullptr; }

private:
    void UpdateView();
    void OnSelectButtonClicked();

    Settings settings_;
    px::equipment::EquipmentPtr item_;
};

}  // namespace px::presentation::equipment

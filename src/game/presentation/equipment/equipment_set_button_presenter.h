#pragma once

#include <memory>

#include "common/scene_management/scene_loader.h"
#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/domain/equipment/equipment_item_level_controller.h"
#include "game/domain/equipment/equipment_set_config.h"
#include "game/kit/progress_bar.h"

namespace px::presentation::equipment {

// What every view of one set is: a component whose model is the set.
using EquipmentSetViewBase =
    views::ReactiveAssetReferenceComponent<std::shared_ptr<const px::equipment::EquipmentSetConfig>>;

// One set on the equipment page: its name, icon and unlocked items of all, a dot while any of its items can be
// crafted now; a click selects it and opens the set pop-up. Redraws at most once a frame.
class EquipmentSetButtonPresenter final : public EquipmentSetViewBase {
public:
    struct Settings {
        ModelSettings model;
        std::shared_ptr<px::equipment::EquipmentSetConfigReactiveAsset> selectedSetConfig;
        std::shared_ptr<scene_management::SceneLoaderReactiveAsset> detailPopUp;
        std::shared_ptr<px::equipment::EquipmentItemLevelControllerReactiveAsset> levelController;
        scene::Ref<ui_kit::TextView> setNameText;
        scene::Ref<ui::Image> setIcon;
        scene::Ref<kit::ProgressBarView> itemSlider;
        // Argument 0: the unlocked items, argument 1: all of the set's items.
        scene::Ref<ui_kit::TextView> itemText;
        scene::Ref<ui::Button> button;
        scene::Ref<scene::Node> notificationDot;
    };

    explicit EquipmentSetButtonPresenter(Settings settings)
        : EquipmentSetViewBase(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const std::shared_ptr<const px::equipment::EquipmentSetConfig>& set) override;
    void OnModelChangedToNull() override { set_ = nullptr; }

private:
    void UpdateView();
    void OnOpenClicked();

    Settings settings_;
    std::shared_ptr<const px::equipment::EquipmentSetConfig> set_;
    const std::vector<px::equipment::EquipmentPtr>* items_ = nullptr;
};

}  // namespace px::presentation::equipment

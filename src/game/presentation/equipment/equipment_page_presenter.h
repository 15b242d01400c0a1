#pragma once

#include <memory>
#include <vector>

#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/ref.h"
#include "game/domain/equipment/equipment_item_level_controller.h"
#include "game/presentation/equipment/equipment_assets.h"
#include "game/presentation/equipment/equipment_set_button_presenter.h"

namespace px::presentation::equipment {

// The equipment page: one set view per set, in the order the sets were bound; views left over are hidden.
class EquipmentPagePresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<px::equipment::IEquipmentItemLevelController>> {
public:
    struct Settings {
        ModelSettings model;
        Slot<SetsById> setConfigs;
        std::vector<scene::Ref<EquipmentSetViewBase>> setButtonPresenters;
    };

    explicit EquipmentPagePresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const std::shared_ptr<px::equipment::IEquipmentItemLevelController>& levels) override;
    void OnModelChangedToNull() override;

private:
    Settings settings_;
};

}  // namespace px::presentation::equipment

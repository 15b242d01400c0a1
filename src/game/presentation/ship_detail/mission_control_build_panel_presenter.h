#pragma once

#include <memory>

#include "common/ui/colors/button_color_palette.h"
#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "game/domain/ships/building.h"
#include "game/kit/progress_bar.h"
#include "game/presentation/ship_detail/ship_detail_assets.h"
#include "game/presentation/ship_detail/ship_detail_views.h"

namespace px::presentation::ship_detail {

// The panel from which the mothership, the first ship, is built: how far the held shards have come toward its
// unlock price, as a bar and as a text, and the build button, in colour once the shards suffice. Its model is the
// mothership; the ship's view shows the panel while the ship is locked.
class MissionControlBuildPanelPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<px::ships::IBuilding>> {
public:
    struct Settings {
        ModelSettings model;
        Slot<std::shared_ptr<inventory::IInventoryItemCollection>> inventory;
        scene::Ref<kit::ProgressBarView> buildProgress;
        // Argument 0: the shards held, argument 1: the unlock price.
        scene::Ref<ui_kit::TextView> buildProgressText;
        scene::Ref<ui::Button> buildButton;
        ui_kit::ButtonColorPaletteSwitcher buildButtonPalette;
    };

    explicit MissionControlBuildPanelPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const std::shared_ptr<px::ships::IBuilding>& ship) override;

private:
    void UpdateView(const px::ships::IBuilding& ship, const BigDouble& held);

    Settings settings_;
};

}  // namespace px::presentation::ship_detail

#pragma once

#include <memory>
#include <vector>

#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/domain/lucky_draw/lucky_draw_controller.h"

namespace px::presentation::live_ops {

// One row of the probabilities: a slot's first reward, its chance, and whether it is claimed.
struct LuckyDrawProbabilityRow {
    scene::Ref<scene::Node> node;
    scene::Ref<ui::Image> icon;
    scene::Ref<ui::Label> amount;
    scene::Ref<ui::Label> name;
    scene::Ref<ui::Label> probability;
    scene::Ref<ui::Image> outline;
    scene::Ref<ui::Image> base;
    scene::Ref<scene::Node> claimedOverlay;
};

// Each slot's chance of the next spin, highest first (equal chances in slot order): its weight over the unclaimed
// weights, 0 for a claimed slot, whose row shows the claimed mark and no percentage. Built when the board
// arrives; later claims show at the next opening of the page.
class LuckyDrawProbabilitiesPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<lucky_draw::ILuckyDrawController>> {
public:
    struct Settings {
        ModelSettings model;
        std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> presentationProvider;
        std::vector<LuckyDrawProbabilityRow> rows;
        // Hides the presenter's node.
        scene::Ref<ui::Button> closeButton;
    };
    explicit LuckyDrawProbabilitiesPresenter(Settings settings);

    // A chance as the rows write it: a whole percentage ("25%").
    static std::string PercentText(float probability);

protected:
    void OnModelChanged(const std::shared_ptr<lucky_draw::ILuckyDrawController>& board) override;
    void OnModelChangedToNull() override;

private:
    Settings settings_;
};

}  // namespace px::presentation::live_ops

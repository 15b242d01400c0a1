#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/domain/lucky_draw/lucky_draw_controller.h"

namespace px::presentation::live_ops {

// One slot of the board: its first reward's icon and amount on the reward's colours, the claimed mark, and the
// highlight that the selection animation moves. The board comes from the page's slot.
class LuckyDrawEntryPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<lucky_draw::ILuckyDrawController>> {
public:
    struct Settings {
        ModelSettings model;
        std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> presentationProvider;
        int32_t slotIndex = 0;
        scene::Ref<ui::Image> icon;
        scene::Ref<ui::Label> amount;
        scene::Ref<ui::Image> outline;
        scene::Ref<ui::Image> base;
        // Shown while highlighted; the entry is also drawn over its neighbours then.
        scene::Ref<scene::Node> highlight;
        scene::Ref<scene::Node> claimedOverlay;
        // Hidden while claimed.
        std::vector<scene::Ref<scene::Node>> disableOnClaimed;
    };
    explicit LuckyDrawEntryPresenter(Settings settings);

    int32_t SlotIndex() const { return settings_.slotIndex; }
    // With raiseOver, the entry is moved over its siblings while highlighted.
    void SetHighlightEnabled(bool enabled, bool raiseOver);
    void SetIsClaimed(bool claimed);
    bool IsHighlighted() const;
    // The amount of the slot's first reward as a whole number; 1 for an item without an amount.
    int32_t ActiveAmount() const { return activeAmount_; }

protected:
    void OnModelChanged(const std::shared_ptr<lucky_draw::ILuckyDrawController>& board) override;
    void OnModelChangedToNull() override;
    void OnComponentCreated() override { SetHighlightEnabled(false, false); }

private:
    void DrawRewards(lucky_draw::ILuckyDrawController& board);

    Settings settings_;
    int32_t activeAmount_ = 1;
};

}  // namespace px::presentation::live_ops

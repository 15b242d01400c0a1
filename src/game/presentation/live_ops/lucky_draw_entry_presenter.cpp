/*
 * Keeps the view of one slot in step with its board. The claimed mark follows the board's claimed
 * slots through a subscription, while icon, colours and amount are drawn once for each bound
 * board. The highlight is separate: the page's animation drives it, and its state is stored only
 * in the highlight node's active flag.
 */
#include "game/presentation/live_ops/lucky_draw_entry_presenter.h"

#include <utility>

#include "engine/scene/node.h"
#include "game/presentation/live_ops/lucky_draw_texts.h"

namespace px::presentation::live_ops {

LuckyDrawEntryPresenter::LuckyDrawEntryPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

void LuckyDrawEntryPresenter::SetHighlightEnabled(bool enabled, bool raiseOver) {
    if (scene::Node* highlight = settings_.highlight.Get()) highlight->SetActive(enabled);
    // The order changes only on enabling and is not put back afterwards: the entry stays last
    // until another sibling is moved there.
    if (raiseOver && enabled) GetNode().SetAsLastSibling();
}

bool LuckyDrawEntryPresenter::IsHighlighted() const {
    const scene::Node* highlight = settings_.highlight.Get();
    return highlight != nullptr && highlight->ActiveSelf();
}

void LuckyDrawEntryPresenter::SetIsClaimed(bool claimed) {
    if (scene::Node* overlay = settings_.claimedOverlay.Get()) overlay->SetActive(claimed);
    scene::SetActive(settings_.disableOnClaimed, !claimed);
}

void LuckyDrawEntryPresenter::OnModelChanged(const std::shared_ptr<lucky_draw::ILuckyDrawController>& board) {
    const int32_t slot = settings_.slotIndex;
    lucky_draw::ILuckyDrawController* raw = board.get();
    // The count is just the trigger; the slot is looked up afresh, so a slot that is no longer
    // claimed loses its mark too. Capturing the raw pointer avoids a subscription on the board's
    // own collection keeping the board alive.
    ModelSubscriptions() += board->ClaimedSlots().ObserveCountChanged(true).Subscribe(
        [this, raw, slot](size_t) { SetIsClaimed(raw->ClaimedSlots().Contains(slot)); });
    DrawRewards(*board);
}

void LuckyDrawEntryPresenter::OnModelChangedToNull() {
    SetHighlightEnabled(false, false);
}

void LuckyDrawEntryPresenter::DrawRewards(lucky_draw::ILuckyDrawController& board) {
    // With 8 items, slots 0 to 7 are drawn and an entry for slot 8 hides itself.
    if (settings_.slotIndex < 0 || static_cast<size_t>(settings_.slotIndex) >= board.Config().items.size()) {
        GetNode().SetActive(false);
        return;
    }
    const std::vector<inventory::InventoryItem> rewards = board.GetRewardsForSlot(settings_.slotIndex);
    if (rewards.empty()) return;
    const inventory::InventoryItem& first = rewards.front();
    // A selection animation cut short may have left this node enlarged.
    GetNode().SetLocalScale({1, 1});
    // Set before the provider check, so ActiveAmount is right even when nothing can be drawn.
    activeAmount_ = WholeAmount(first);
    const auto provider = settings_.presentationProvider ? settings_.presentationProvider->Value() : nullptr;
    if (!provider) return;
    const inventory::InventoryItemPresentationConfig& look = provider->GetConfig(first.TypeId());
    if (ui::Image* outline = settings_.outline.Get()) outline->SetColor(look.primaryPresentationColor);
    if (ui::Image* base = settings_.base.Get()) base->SetColor(look.secondaryPresentationColor);
    if (ui::Image* icon = settings_.icon.Get()) icon->SetSprite(look.sprite);
    if (ui::Label* amount = settings_.amount.Get()) amount->SetText(AmountText(first, *provider));
}

}  // namespace px::presentation::live_ops

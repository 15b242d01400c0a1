/*
 * Two components that draw their item through an amount presenter they own. Each can be driven by
 * its model or by a direct Present call, and whichever came last is what shows. Both clear before
 * presenting, so if presenting throws before a text is written, the previous item's amount is not
 * left standing.
 */
#include "game/presentation/inventory/inventory_item_presenter.h"

#include <utility>

#include "engine/scene/node.h"

namespace px::inventory::presentation {

InventoryItemPresenter::InventoryItemPresenter(Settings settings)
    : ItemPresenterBase(std::move(settings.model)),
      hideTextIfEmpty_(settings.hideTextIfEmpty),
      textView_(std::move(settings.textView)),
      presenter_(std::move(settings.presenter)) {}

void InventoryItemPresenter::Present(std::string_view typeId, int32_t amount) {
    presenter_.Clear();
    presenter_.Present(typeId, amount);
    HandleEmptyText();
}

void InventoryItemPresenter::OnModelChanged(const std::optional<InventoryItem>& model) {
    if (!model) return;
    presenter_.Clear();
    presenter_.Present(*model);
    HandleEmptyText();
}

// Must run after the texts are written, since it reads the result: "" deactivates the node and "5"
// activates it again.
void InventoryItemPresenter::HandleEmptyText() {
    if (hideTextIfEmpty_ && textView_) textView_->GetNode().SetActive(!textView_->GetText().empty());
}

InventoryItemAmountRequirementPresenter::InventoryItemAmountRequirementPresenter(Settings settings)
    : ItemPresenterBase(std::move(settings.model)),
      currentAmountText_(std::move(settings.currentAmountText)),
      presenter_(std::move(settings.presenter)) {}

void InventoryItemAmountRequirementPresenter::Present(std::string_view typeId, float neededAmount,
                                                      std::string_view currentAmount) {
    presenter_.Clear();
    presenter_.Present(typeId, neededAmount);
    // Argument indexes start at 0, so this fills the second one.
    if (currentAmountText_) currentAmountText_->Set(currentAmount, 1);
}

// A model carries only the needed amount, so this path writes no current amount; callers that have
// one use Present.
void InventoryItemAmountRequirementPresenter::OnModelChanged(const std::optional<InventoryItem>& model) {
    if (!model) return;
    presenter_.Clear();
    presenter_.Present(*model);
}

}  // namespace px::inventory::presentation

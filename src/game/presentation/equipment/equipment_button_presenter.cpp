/*
 * Level and selection changes both end in UpdateView, which rereads the current state instead of
 * using the emitted value. A click only writes the shared selection slot; the redraw follows from
 * the subscription to it, as it does in other buttons on the same slot. The dot bypasses
 * UpdateView and is driven straight by the CanLevelUp stream.
 */
#include "game/presentation/equipment/equipment_button_presenter.h"

#include "game/presentation/ship_detail/ship_detail_views.h"

namespace px::presentation::equipment {

void EquipmentButtonPresenter::OnModelChanged(const px::equipment::EquipmentPtr& item) {
    item_ = item;
    if (settings_.selectedEquipment) {
        ModelSubscriptions() +=
            settings_.selectedEquipment->Subscribe([this](const px::equipment::EquipmentPtr&) { UpdateView(); });
    }
    ModelSubscriptions() += item->Level().Subscribe([this](int32_t) { UpdateView(); });
    if (auto* button = settings_.selectButton.Get()) {
        ModelSubscriptions() += button->OnClick().Subscribe([this](rx::Unit) { OnSelectButtonClicked(); });
    }
    // The controller is read once per model change, so one set later is not picked up until this
    // runs again.
    if (const auto& levels = settings_.levelController ? settings_.levelController->Value() : nullptr) {
        ModelSubscriptions() += levels->CanLevelUp(*item).Subscribe([this](bool can) {
            if (auto* dot = settings_.notificationDot.Get()) dot->SetActive(can);
        });
    }
}

void EquipmentButtonPresenter::UpdateView() {
    if (!item_) return;
    const bool unlocked = item_->IsUnlocked().Value();
    if (auto* icon = settings_.icon.Get()) {
        icon->SetSprite(unlocked ? item_->Config().unlockedIcon : item_->Config().lockedIcon);
        icon->SetColor(unlocked ? Color::White() : settings_.lockedIconColor);
    }
    const bool selected = settings_.selectedEquipment && settings_.selectedEquipment->Value() == item_;
    ship_detail::SetActive(settings_.selectedContent, selected);
    if (auto* level = settings_.levelText.Get()) {
        const int32_t value = item_->Level().Value();
        // Levels 0 and 1 both hide the whole node that carries the view, not only its text.
        level->GetNode().SetActive(value > 1);
        level->Set(value, 0);
    }
}

void EquipmentButtonPresenter::OnSelectButtonClicked() {
    if (!item_ || !settings_.selectedEquipment) return;
    settings_.selectedEquipment->SetValue(settings_.selectedEquipment->Value() == item_ ? nullptr : item_);
}

}  // namespace px::presentation::equipment

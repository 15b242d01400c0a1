/*
 * Fills one set's card and keeps it current. Binding a set looks up its items through the level
 * controller, and later level changes of those items meet in one shared signal that redraws the
 * unlocked count. A click passes the set on through the shared selection and then loads the
 * pop-up.
 */
#include "game/presentation/equipment/equipment_set_button_presenter.h"

#include <algorithm>

#include "core/rx/frame_streams.h"
#include "core/rx/subject.h"

namespace px::presentation::equipment {

void EquipmentSetButtonPresenter::OnModelChanged(const std::shared_ptr<const px::equipment::EquipmentSetConfig>& set) {
    // Cleared first, so that an early return below doesn't leave the previous model's set or items
    // behind.
    set_ = nullptr;
    items_ = nullptr;
    if (set->id.empty()) return;
    const auto& levels = settings_.levelController ? settings_.levelController->Value() : nullptr;
    if (!levels) return;
    set_ = set;
    items_ = levels->EquipmentBySetIds().Find(set->id);
    if (auto* name = settings_.setNameText.Get()) name->Set(set->displayName);
    if (auto* icon = settings_.setIcon.Get()) icon->SetSprite(set->icon);
    if (auto* button = settings_.button.Get()) {
        ModelSubscriptions() += button->OnClick().Subscribe([this](rx::Unit) { OnOpenClicked(); });
    }
    ModelSubscriptions() += levels->CanLevelUpAnyEquipmentInSet(set->id).Subscribe([this](bool can) {
        if (auto* dot = settings_.notificationDot.Get()) dot->SetActive(can);
    });
    // The subscriptions own the subject together through their captures, so it outlives this call.
    auto changes = std::make_shared<rx::Subject<>>();
    if (items_) {
        for (const auto& item : *items_) {
            ModelSubscriptions() += item->Level().AsObservable().Subscribe([changes](int32_t) { changes->OnNext(); });
        }
    }
    ModelSubscriptions() +=
        changes->AsObservable().Pipe(rx::SampleEveryFrame()).Subscribe([this, changes](rx::Unit) { UpdateView(); });
    // Draws the first state directly, since the sampled listener above only reacts to signals sent
    // after it subscribed.
    UpdateView();
}

void EquipmentSetButtonPresenter::UpdateView() {
    const int total = items_ ? static_cast<int>(items_->size()) : 0;
    const int unlocked = items_ ? static_cast<int>(std::ranges::count_if(
                                      *items_, [](const auto& item) { return item->IsUnlocked().Value(); }))
                                : 0;
    if (auto* text = settings_.itemText.Get()) {
        text->Set(unlocked, 0);
        text->Set(total, 1);
    }
    if (auto* slider = settings_.itemSlider.Get()) {
        // Three of four unlocked gives 0.75; a set without items gives 0 instead of dividing by
        // zero.
        slider->SetValue(total > 0 ? static_cast<float>(unlocked) / static_cast<float>(total) : 0.0f);
    }
}

void EquipmentSetButtonPresenter::OnOpenClicked() {
    if (!set_) return;
    // Selected before loading, so the set is already in place when the pop-up starts.
    if (settings_.selectedSetConfig) settings_.selectedSetConfig->SetValue(set_);
    if (settings_.detailPopUp) {
        if (const auto& loader = settings_.detailPopUp->Value()) loader->Load();
    }
}

}  // namespace px::presentation::equipment

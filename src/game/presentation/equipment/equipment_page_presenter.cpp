/*
 * Deals the bound sets out to a fixed list of views by position, activating the views it fills and
 * emptying and hiding the rest.
 */
#include "game/presentation/equipment/equipment_page_presenter.h"

namespace px::presentation::equipment {

void EquipmentPagePresenter::OnModelChanged(const std::shared_ptr<px::equipment::IEquipmentItemLevelController>&) {
    const SetsById sets = settings_.setConfigs ? settings_.setConfigs->Value() : nullptr;
    size_t index = 0;
    if (sets) {
        for (const auto& [id, set] : *sets) {
            if (index >= settings_.setButtonPresenters.size()) break;
            if (EquipmentSetViewBase* view = settings_.setButtonPresenters[index].Get()) {
                view->GetNode().SetActive(true);
                view->Model().Set(set);
            }
            // Counted even when the view reference is empty, so that set is skipped rather than
            // moved to the next view.
            ++index;
        }
    }
    for (; index < settings_.setButtonPresenters.size(); ++index) {
        if (EquipmentSetViewBase* view = settings_.setButtonPresenters[index].Get()) {
            // The model is cleared as well as the node hidden, so a spare view does not hold on to
            // an earlier set.
            view->Model().Set(nullptr);
            view->GetNode().SetActive(false);
        }
    }
}

void EquipmentPagePresenter::OnModelChangedToNull() {
    for (const auto& entry : settings_.setButtonPresenters) {
        if (EquipmentSetViewBase* view = entry.Get()) view->Model().Set(nullptr);
    }
}

}  // namespace px::presentation::equipment

/*
 * Registers itself as a consumer of each key and hands every burst on to a single presenter: the
 * first whose remembered icon equals the burst's, otherwise the next in turn. The remembered icons
 * and the turn's index are kept when the model changes.
 */
#include "common/flying_icons/multi_flying_icons_presenter.h"

namespace px::flying_icons {

void MultiFlyingIconsPresenter::OnModelChanged(const std::shared_ptr<IFlyingIconsController>& controller) {
    for (const std::string& key : settings_.keys) {
        // lastModel_ still holds the previous controller during the loop, so each key leaves the
        // old one before it joins the new one.
        if (lastModel_) lastModel_->RemoveConsumer(key, *this);
        controller->AddConsumer(key, *this);
    }
    lastModel_ = controller;
}

void MultiFlyingIconsPresenter::OnModelChangedToNull() {
    if (lastModel_) {
        for (const std::string& key : settings_.keys) lastModel_->RemoveConsumer(key, *this);
    }
    lastModel_ = nullptr;
}

void MultiFlyingIconsPresenter::Show(Vec2 source, int32_t amount, const FlyingIcon& icon) {
    if (settings_.presenters.empty()) return;
    FlyingIconsPresenter* chosen = nullptr;
    for (const auto& presenter : settings_.presenters) {
        auto shown = sprites_.find(presenter.Get());
        if (presenter && shown != sprites_.end() && shown->second == icon) {
            chosen = presenter.Get();
            break;
        }
    }
    if (chosen == nullptr) {
        chosen = settings_.presenters[index_].Get();
        // With three presenters the index runs 0, 1, 2, 0. It moves on even past an empty
        // reference, so the next unmatched burst tries the following slot.
        index_ = (index_ + 1) % settings_.presenters.size();
        if (chosen == nullptr) return;
        sprites_[chosen] = icon;
    }
    chosen->Show(source, amount, icon);
}

}  // namespace px::flying_icons

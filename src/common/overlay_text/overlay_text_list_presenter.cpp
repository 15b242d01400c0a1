/*
 * Shows incoming texts in a ring of slots, each with its own cancellable wait before hiding. A
 * text fills the current slot, replaces that slot's wait and moves the index on.
 */
#include "common/overlay_text/overlay_text_list_presenter.h"

#include <utility>

#include "core/tasks/scheduler.h"
#include "engine/scene/node.h"

namespace px::overlay_text {

OverlayTextListPresenter::OverlayTextListPresenter(Settings settings)
    : OverlayTextPresenter(std::move(settings.model)),
      settings_(std::move(settings)),
      hideRoutines_(settings_.slots.size()) {}

void OverlayTextListPresenter::OnComponentCreated() {
    for (const Slot& slot : settings_.slots) {
        if (slot.handler) slot.handler->SetActive(false, true, {});
    }
}

void OverlayTextListPresenter::OnTextAdded(const OverlayTextSignal& signal) {
    // Also keeps the modulo below from dividing by zero.
    if (settings_.slots.empty()) return;
    const size_t index = currentIndex_;
    const Slot& slot = settings_.slots[index];
    if (slot.text) {
        slot.text->Set(signal.text);
        slot.text->SetColor(signal.textColor);
    }
    if (slot.handler) {
        slot.handler->SetActive(true);
        slot.handler->GetNode().SetAsLastSibling();
    }
    // Without this, a reused slot would hide early: a text arriving 1.5 seconds into a 2 second
    // wait would vanish after 0.5.
    if (hideRoutines_[index]) hideRoutines_[index]->Cancel();
    hideRoutines_[index].emplace();
    StartRoutine(&OverlayTextListPresenter::HideAfterWait, this, index, hideRoutines_[index]->Token()).Forget();
    currentIndex_ = (index + 1) % settings_.slots.size();
}

tasks::Task<> OverlayTextListPresenter::HideAfterWait(size_t slot, tasks::CancellationToken token) {
    try {
        co_await tasks::Delay(static_cast<double>(settings_.activeDurationInSeconds), tasks::DelayClock::Scaled, token);
    } catch (const tasks::CancelledError&) {
        // A cancelled wait must not hide the slot, which already shows a newer text.
        co_return;
    }
    if (const auto& handler = settings_.slots[slot].handler) handler->SetActive(false);
}

}  // namespace px::overlay_text

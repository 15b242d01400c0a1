/*
 * Binds one row to the event with the configured id and redraws it whenever the event's active or
 * notification state changes. OnModelChanged finds the event's controller, subscribes to both
 * states and wires the button, while Show derives the whole row from current values. A click
 * closes the pop-up and then opens the event.
 */
#include "game/presentation/live_ops/live_ops_event_row_presenter.h"

#include <utility>

#include "common/scene_management/scene_management_extensions.h"
#include "core/rx/combine.h"
#include "engine/scene/node.h"

namespace px::presentation::live_ops {

LiveOpsEventRowPresenter::LiveOpsEventRowPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

void LiveOpsEventRowPresenter::OnModelChanged(
    const std::shared_ptr<live_ops_events::ILiveOpsEventCollectionController>& events) {
    const auto* found = events->EventActiveControllers().Find(settings_.eventId);
    // A collection without this event hides the whole row and leaves it without subscriptions.
    if (!found) {
        GetNode().SetActive(false);
        return;
    }
    live_ops_events::ILiveOpsEventActiveController* schedule = found->get();
    if (ui::Label* title = settings_.title.Get()) title->SetText(schedule->Title());
    // The dot depends on both states, so either one redraws everything and the delivered value is
    // ignored. The raw pointer relies on the collection keeping the controller alive while these
    // subscriptions last.
    ModelSubscriptions() += schedule->IsActive().Subscribe([this, schedule](bool) { Show(*schedule); });
    ModelSubscriptions() += schedule->IsNotificationActive().Subscribe([this, schedule](bool) { Show(*schedule); });
    if (settings_.open) {
        // The click handler does not extend the controller's life; once it is gone, a click does
        // nothing.
        std::weak_ptr<live_ops_events::ILiveOpsEventActiveController> weak = *found;
        ModelSubscriptions() +=
            scene_management::SubscribeWhereSceneIsInteractable(settings_.open->OnClick(), *this, [this, weak] {
                const auto open = weak.lock();
                // The state is read again at the click, since the event may have ended since the
                // last redraw.
                if (!open || !open->IsActive().Value()) return;
                if (const auto loader = settings_.popUpLoader ? settings_.popUpLoader->Value() : nullptr)
                    loader->Unload();
                // The local strong reference carries the call past the unload, and nothing of the
                // row itself is used from here on.
                open->OpenEvent();
            });
    }
}

void LiveOpsEventRowPresenter::Show(const live_ops_events::ILiveOpsEventActiveController& schedule) {
    const bool active = schedule.IsActive().Value();
    if (ui_kit::TimeSpanView* time = settings_.timeLeft.Get()) {
        time->GetNode().SetActive(active);
        // The time left is read only for an active event and is refreshed by a redraw.
        if (active) time->SetTimespan(schedule.GetTimeUntilInActive());
    }
    if (ui::Label* closed = settings_.closed.Get()) closed->GetNode().SetActive(!active);
    // An ended event with a pending notification shows no dot.
    if (scene::Node* dot = settings_.notification.Get())
        dot->SetActive(active && schedule.IsNotificationActive().Value());
    if (ui::Button* open = settings_.open.Get()) open->SetInteractable(active);
}

}  // namespace px::presentation::live_ops

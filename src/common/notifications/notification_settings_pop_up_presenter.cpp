#include "common/notifications/notification_settings_pop_up_presenter.h"

#include "core/rx/combine.h"

namespace px::notifications {

namespace {

// The faded look of switches the player cannot use.
constexpr float InoperableAlpha = 0.5f;

}  // namespace

void NotificationSettingsPopUpPresenter::OnModelChanged(const std::shared_ptr<INotificationSettingsController>& model) {
    for (const Entry& entry : settings_.entries) {
        if (!entry.toggle) continue;
        const rx::ReadOnlyProperty<bool>& allowed = model->IsNotificationAllowed(entry.notificationId);
        ModelSubscriptions() += allowed.Subscribe([toggle = entry.toggle](bool isAllowed) {
            if (toggle) toggle->SetIsOn(isAllowed);
        });
        // Only a flip that disagrees with the settings is the player's: setting the switch from them calls nothing.
        ModelSubscriptions() += entry.toggle->IsOn().Subscribe([model, &allowed, id = entry.notificationId](bool on) {
            if (on && !allowed.Value()) {
                model->Allow(id);
            } else if (!on && allowed.Value()) {
                model->Disallow(id);
            }
        });
    }
    ModelSubscriptions() += rx::CombineLatest(model->HasSystemPermission(), model->HasRequestedSystemPermission())
                                .Subscribe([this](bool held, bool requested) { ShowPermission(held, requested); });
    for (const scene::Ref<ui::Button>& button : settings_.requestPermissionButtons) {
        if (!button) continue;
        ModelSubscriptions() += button->OnClick().Subscribe([model] { model->RequestSystemPermission(); });
    }
}

void NotificationSettingsPopUpPresenter::ShowPermission(bool held, bool requested) {
    scene::SetActive(settings_.requestPermissionObjects, !held && !requested);
    scene::SetActive(settings_.requestPermissionAfterCancelObjects, requested && !held);
    if (settings_.togglesCanvasGroup) {
        settings_.togglesCanvasGroup->SetInteractable(held);
        settings_.togglesCanvasGroup->SetAlpha(held ? 1 : InoperableAlpha);
    }
}

}  // namespace px::notifications

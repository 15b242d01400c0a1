#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/notifications/notification_settings_controller.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/toggle.h"

namespace px::notifications {

// The notification settings: a switch per notification id, and what the player uses to grant the permission. The
// switches are inoperable while the permission is missing, since every id reads as not allowed then.
class NotificationSettingsPopUpPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<INotificationSettingsController>> {
public:
    struct Entry {
        std::string notificationId;
        scene::Ref<ui::Toggle> toggle;
    };
    struct Settings {
        ModelSettings model;
        std::vector<Entry> entries;
        // Shown while the permission is neither held nor asked for before.
        std::vector<scene::Ref<scene::Node>> requestPermissionObjects;
        // Shown once the permission was asked for and is not held.
        std::vector<scene::Ref<scene::Node>> requestPermissionAfterCancelObjects;
        // Over the switches.
        scene::Ref<ui::CanvasGroup> togglesCanvasGroup;
        // Each asks for the permission.
        std::vector<scene::Ref<ui::Button>> requestPermissionButtons;
    };

    explicit NotificationSettingsPopUpPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const std::shared_ptr<INotificationSettingsController>& model) override;

private:
    void ShowPermission(bool held, bool requested);

    Settings settings_;
};

}  // namespace px::notifications

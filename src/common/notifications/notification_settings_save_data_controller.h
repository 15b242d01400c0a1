#pragma once

#include <memory>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/notifications/notification_settings_controller.h"
#include "common/notifications/notification_settings_save_data.h"
#include "common/saving/save_data_controller.h"
#include "core/rx/subscription.h"

namespace px::notifications {

// Mirrors the opt-outs and the two permission flags into the record, from their current values on.
class NotificationSettingsSaveDataController final : public saving::SaveDataController<NotificationSettingsSaveData>,
                                                     public initializables::IInitializable,
                                                     public dependency_injection::IDisposable {
public:
    NotificationSettingsSaveDataController(std::shared_ptr<NotificationSettingsSaveData> saveData,
                                           std::shared_ptr<const INotificationSettingsController> settings);

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<const INotificationSettingsController> settings_;
    rx::SubscriptionBag disposables_;
};

}  // namespace px::notifications

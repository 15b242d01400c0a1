#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/initializables/initializable.h"
#include "common/reactive_assets/reactive_asset.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/reactive_list.h"
#include "core/rx/subscription.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "sdk/cloud/cloud_functions.h"
#include "sdk/cloud/device_notifications.h"
#include "sdk/cloud/documents.h"

namespace px::notifications {

// Which notifications the player receives: the device's permission, the ids the player switched off, and for the
// notifications the server sends, those opt-outs and the device's messaging token in the player's cloud document.
class INotificationSettingsController {
public:
    virtual ~INotificationSettingsController() = default;
    virtual const rx::ReadOnlyProperty<bool>& HasSystemPermission() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& HasRequestedSystemPermission() const = 0;
    // The ids switched off, in the order they were.
    virtual const rx::ReactiveList<std::string>& DisallowedNotifications() const = 0;
    // Asks the device for the permission the first time; later opens the application's settings page instead.
    virtual void RequestSystemPermission() = 0;
    // True while the permission is held and the id is not switched off; one object per id.
    virtual const rx::ReadOnlyProperty<bool>& IsNotificationAllowed(const std::string& id) = 0;
    // Throws std::logic_error "Notification <id> is already allowed." when it is not switched off.
    virtual void Allow(const std::string& id) = 0;
    // Throws std::logic_error "Notification <id> is not allowed." when it is switched off already.
    virtual void Disallow(const std::string& id) = 0;
};

using NotificationSettingsControllerReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<INotificationSettingsController>>;

class NotificationSettingsController final : public INotificationSettingsController,
                                             public initializables::IInitializable {
public:
    // The collection of the players' messaging data, one document per user id, where the server reads the device
    // tokens ("tokens") and the opt-outs ("disallowedTypes"): its name is part of that interface.
    static constexpr std::string_view MessagingCollection = "fcm-data";

    struct Settings {
        // From the save record; the permission itself is read from the device.
        bool hasRequestedSystemPermission = false;
        std::vector<std::string> disallowedNotifications;
        // The ids of the notifications the server sends.
        std::set<std::string, std::less<>> cloudNotificationIds;
    };
    // userId: the signed-in user's id, its current value delivered on subscription; "" while nobody is signed in.
    NotificationSettingsController(Settings settings, std::shared_ptr<cloud::INotificationPermission> permission,
                                   std::shared_ptr<cloud::IMessaging> messaging,
                                   std::shared_ptr<cloud::IDocumentStore> documents,
                                   const rx::Observable<std::string>& userId);
    ~NotificationSettingsController() override;

    const rx::ReadOnlyProperty<bool>& HasSystemPermission() const override { return hasSystemPermission_; }
    const rx::ReadOnlyProperty<bool>& HasRequestedSystemPermission() const override {
        return hasRequestedSystemPermission_;
    }
    const rx::ReactiveList<std::string>& DisallowedNotifications() const override { return disallowed_; }
    void RequestSystemPermission() override;
    const rx::ReadOnlyProperty<bool>& IsNotificationAllowed(const std::string& id) override;
    void Allow(const std::string& id) override;
    void Disallow(const std::string& id) override;

    // With cloud notifications, registers the device's messaging token in the player's document once the permission
    // is held and a user is signed in.
    void Initialize() override;

private:
    void RefreshAllowed();
    tasks::Task<> RunPermissionRequest();
    tasks::Task<> RegisterToken();
    // Creates the player's document or merges the field into it, once a user is signed in.
    tasks::Task<> WriteField(std::string field, nlohmann::json value);
    tasks::Task<std::string> SignedInUserId();

    std::shared_ptr<cloud::INotificationPermission> permission_;
    std::shared_ptr<cloud::IMessaging> messaging_;
    std::shared_ptr<cloud::IDocumentStore> documents_;
    rx::Property<bool> hasSystemPermission_;
    rx::Property<bool> hasRequestedSystemPermission_;
    rx::ReactiveList<std::string> disallowed_;
    std::set<std::string, std::less<>> cloudNotificationIds_;
    std::unordered_map<std::string, std::unique_ptr<rx::Property<bool>>> allowedNotificationsCache_;
    rx::Property<std::string> userId_;
    rx::Subscription userIdSubscription_;
    // Last, so that its routines end before what they use.
    tasks::Scope scope_;
};

}  // namespace px::notifications

/*
 * Works out for each notification id whether it is allowed, from the system permission and the
 * player's own switches, and sends the messaging token and the switches of cloud ids to the
 * signed-in user's document. hasSystemPermission_ and disallowed_ are the two inputs, and
 * RefreshAllowed has to follow a change to either. Permission requests and document writes run as
 * tasks started in scope_, so the public methods return without waiting for them.
 */
#include "common/notifications/notification_settings_controller.h"

#include <utility>

#include "core/tasks/completion_source.h"
#include "core/tasks/scheduler.h"

namespace px::notifications {

namespace {

constexpr std::string_view TokensField = "tokens";
constexpr std::string_view DisallowedTypesField = "disallowedTypes";

}  // namespace

NotificationSettingsController::NotificationSettingsController(
    Settings settings, std::shared_ptr<cloud::INotificationPermission> permission,
    std::shared_ptr<cloud::IMessaging> messaging, std::shared_ptr<cloud::IDocumentStore> documents,
    const rx::Observable<std::string>& userId)
    : permission_(std::move(permission)),
      messaging_(std::move(messaging)),
      documents_(std::move(documents)),
      hasSystemPermission_(permission_->IsGranted()),
      hasRequestedSystemPermission_(settings.hasRequestedSystemPermission),
      disallowed_(std::move(settings.disallowedNotifications)),
      cloudNotificationIds_(std::move(settings.cloudNotificationIds)) {
    // Keeps the latest user id in a property, which SignedInUserId waits on while it is empty.
    userIdSubscription_ = userId.Subscribe([this](const std::string& id) { userId_.Set(id); });
}

NotificationSettingsController::~NotificationSettingsController() = default;

const rx::ReadOnlyProperty<bool>& NotificationSettingsController::IsNotificationAllowed(const std::string& id) {
    // The first request for an id creates an empty entry, filled just below; later ones get the
    // same property. Holding it by pointer keeps returned references valid as the cache grows.
    auto& allowed = allowedNotificationsCache_[id];
    if (!allowed)
        allowed = std::make_unique<rx::Property<bool>>(hasSystemPermission_.Value() && !disallowed_.Contains(id));
    return *allowed;
}

void NotificationSettingsController::RefreshAllowed() {
    // Covers just the ids asked for so far; any other is worked out when first requested.
    for (auto& [id, allowed] : allowedNotificationsCache_)
        allowed->Set(hasSystemPermission_.Value() && !disallowed_.Contains(id));
}

void NotificationSettingsController::Allow(const std::string& id) {
    // Looks at the player's switch alone. Without the system permission, Allow on a disallowed id
    // succeeds, yet its property stays false until the permission is granted.
    if (!disallowed_.Contains(id)) throw std::logic_error("Notification " + id + " is already allowed.");
    disallowed_.Remove(id);
    RefreshAllowed();
    // The local switch has already taken effect; only ids known to the cloud are written, and that
    // write may wait for a user id. It carries this one id, not the whole list.
    if (cloudNotificationIds_.contains(id)) {
        scope_
            .Start(&NotificationSettingsController::WriteField, this, std::string(DisallowedTypesField),
                   cloud::field_value::ArrayRemove({id}))
            .Forget();
    }
}

void NotificationSettingsController::Disallow(const std::string& id) {
    if (disallowed_.Contains(id)) throw std::logic_error("Notification " + id + " is not allowed.");
    disallowed_.Add(id);
    RefreshAllowed();
    if (cloudNotificationIds_.contains(id)) {
        scope_
            .Start(&NotificationSettingsController::WriteField, this, std::string(DisallowedTypesField),
                   cloud::field_value::ArrayUnion({id}))
            .Forget();
    }
}

void NotificationSettingsController::RequestSystemPermission() {
    scope_.Start(&NotificationSettingsController::RunPermissionRequest, this).Forget();
}

// The first request asks the system and later ones open the application settings. Either way the
// task waits for focus to return, then reads the permission again.
tasks::Task<> NotificationSettingsController::RunPermissionRequest() {
    // Listening before asking: the answer may come back at once.
    const auto focus = std::make_shared<tasks::CompletionSource<>>();
    // Focus may be gained more than once, which TrySetResult tolerates. The handler shares
    // ownership of the completion source.
    rx::Subscription focusing = permission_->OnFocusGained().Subscribe([focus] { focus->TrySetResult(); });
    try {
        if (!hasRequestedSystemPermission_.Value()) {
            permission_->Request();
        } else {
            permission_->OpenApplicationSettings();
        }
        co_await focus->GetTask();
        hasSystemPermission_.Set(permission_->IsGranted());
        RefreshAllowed();
    } catch (const tasks::CancelledError&) {
        // A cancelled request does not count as made, so the next one still calls Request; after
        // any other error the next opens the settings.
        throw;
    } catch (...) {
        hasRequestedSystemPermission_.Set(true);
        throw;
    }
    hasRequestedSystemPermission_.Set(true);
}

void NotificationSettingsController::Initialize() {
    // The token is needed only for cloud notifications, so without such ids none is fetched.
    if (cloudNotificationIds_.empty()) return;
    scope_.Start(&NotificationSettingsController::RegisterToken, this).Forget();
}

tasks::Task<> NotificationSettingsController::RegisterToken() {
    // Waits until the permission is there, so a player who grants it later through
    // RunPermissionRequest is registered then, without another Initialize.
    if (!hasSystemPermission_.Value()) co_await tasks::WaitUntil([this] { return hasSystemPermission_.Value(); });
    const std::string token = co_await messaging_->GetToken();
    co_await WriteField(std::string(TokensField), cloud::field_value::ArrayUnion({token}));
}

tasks::Task<std::string> NotificationSettingsController::SignedInUserId() {
    // Returns at once when the id is known, and reads it again after a wait to get the value that
    // ended it.
    if (userId_.Value().empty()) co_await tasks::WaitWhile([this] { return userId_.Value().empty(); });
    co_return userId_.Value();
}

// Field and value are taken by value because the coroutine can suspend for a user id long after
// the caller's arguments are gone.
tasks::Task<> NotificationSettingsController::WriteField(std::string field, nlohmann::json value) {
    const std::string userId = co_await SignedInUserId();
    // The document is chosen by user id, and the object holds a single field, such as tokens with
    // its array operation.
    co_await documents_->Set(cloud::DocumentPath(MessagingCollection, userId),
                             nlohmann::json{{field, std::move(value)}}, true);
}

}  // namespace px::notifications

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/rx/observable.h"
#include "core/rx/subject.h"
#include "core/time/date_time.h"

namespace px::cloud {

// The device's permission to show notifications. The answer to a request, or to a visit of the application's
// settings page, is read after the application has its focus back.
class INotificationPermission {
public:
    virtual ~INotificationPermission() = default;
    virtual bool IsGranted() const = 0;
    // Shows the system's dialog.
    virtual void Request() = 0;
    virtual void OpenApplicationSettings() = 0;
    // The application regained the focus (after the dialog or the settings page closed).
    virtual rx::Observable<rx::Unit> OnFocusGained() const = 0;
};

// The local stand-in: the player answers `grantOnRequest`, and the focus comes back within the call.
class LocalNotificationPermission final : public INotificationPermission {
public:
    explicit LocalNotificationPermission(bool granted = false, bool grantOnRequest = true)
        : granted_(granted), grantOnRequest_(grantOnRequest) {}

    bool IsGranted() const override { return granted_; }
    void Request() override {
        ++requests_;
        granted_ = granted_ || grantOnRequest_;
        focusGained_.OnNext();
    }
    void OpenApplicationSettings() override {
        ++settingsVisits_;
        granted_ = granted_ || grantOnRequest_;
        focusGained_.OnNext();
    }
    rx::Observable<rx::Unit> OnFocusGained() const override { return focusGained_.AsObservable(); }

    int Requests() const { return requests_; }
    int SettingsVisits() const { return settingsVisits_; }

private:
    bool granted_;
    bool grantOnRequest_;
    int requests_ = 0;
    int settingsVisits_ = 0;
    rx::Subject<rx::Unit> focusGained_;
};

enum class NotificationStatus : uint8_t { Unavailable, Scheduled, Delivered, Unknown };

struct ScheduledNotification {
    std::string channelId;
    std::string title;
    std::string text;
    DateTime fireTime;
    std::string smallIcon;
    std::string largeIcon;
};

// The device's local notifications, by numeric id.
class ILocalNotificationPlatform {
public:
    virtual ~ILocalNotificationPlatform() = default;
    virtual void RegisterChannel(std::string_view id, std::string_view name, std::string_view description) = 0;
    virtual NotificationStatus StatusOf(int32_t id) const = 0;
    // Schedules the id, or replaces what the id holds.
    virtual void Schedule(int32_t id, ScheduledNotification notification) = 0;
    virtual void Cancel(int32_t id) = 0;
    virtual void CancelAll() = 0;
    // A notification that fired while the application runs.
    virtual rx::Observable<int32_t> OnReceived() const = 0;
};

// The local stand-in: keeps what is scheduled, and shows nothing.
class LocalNotificationPlatform final : public ILocalNotificationPlatform {
public:
    void RegisterChannel(std::string_view id, std::string_view, std::string_view) override {
        channels_.emplace_back(id);
    }
    NotificationStatus StatusOf(int32_t id) const override {
        return scheduled_.contains(id) ? NotificationStatus::Scheduled : NotificationStatus::Unknown;
    }
    void Schedule(int32_t id, ScheduledNotification notification) override {
        scheduled_.insert_or_assign(id, std::move(notification));
    }
    void Cancel(int32_t id) override { scheduled_.erase(id); }
    void CancelAll() override { scheduled_.clear(); }
    rx::Observable<int32_t> OnReceived() const override { return received_.AsObservable(); }

    // Fires a scheduled notification now.
    void Deliver(int32_t id) {
        if (scheduled_.erase(id) != 0) received_.OnNext(id);
    }
    const std::map<int32_t, ScheduledNotification>& Scheduled() const { return scheduled_; }
    const std::vector<std::string>& Channels() const { return channels_; }

private:
    std::vector<std::string> channels_;
    std::map<int32_t, ScheduledNotification> scheduled_;
    rx::Subject<int32_t> received_;
};

}  // namespace px::cloud

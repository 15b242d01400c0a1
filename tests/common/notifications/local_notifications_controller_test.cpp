/*
 * Checks how come-back notifications follow sessions and their switches, and how the device
 * service treats a repeated id and a notification that fires. The fixture joins a real controller
 * and device service to a local platform object, a clock set by hand, a settable session count and
 * a simple set of switches. A test changes the clock or a switch, pushes a new session count and
 * then reads the platform's schedule. The clock has to move before the count does, because the
 * fire time is worked out when the count changes.
 */
#include "common/notifications/local_notifications_controller.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/notifications/local_notification_service.h"
#include "common/session_management/settable_session_provider.h"
#include "common/time_provider/settable_time_provider.h"
#include "core/tasks/frame_loop.h"

namespace px::notifications {
namespace {

const DateTime Start = DateTime::FromCivil(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc);

std::shared_ptr<time_provider::testing::SettableTimeProvider> MakeTime() {
    auto time = std::make_shared<time_provider::testing::SettableTimeProvider>();
    time->now = DateTimeOffset::FromUtc(Start);
    return time;
}

// The settings' switches without the cloud.
class Switches final : public INotificationSettingsController {
public:
    const rx::ReadOnlyProperty<bool>& HasSystemPermission() const override { return granted; }
    const rx::ReadOnlyProperty<bool>& HasRequestedSystemPermission() const override { return granted; }
    const rx::ReactiveList<std::string>& DisallowedNotifications() const override { return off; }
    void RequestSystemPermission() override {}
    // The id must already be in the map: at() throws std::out_of_range for an unknown one instead
    // of adding a switch. The returned reference lasts as long as its entry, since std::map does
    // not move its nodes.
    const rx::ReadOnlyProperty<bool>& IsNotificationAllowed(const std::string& id) override { return allowed.at(id); }
    void Allow(const std::string& id) override { allowed.at(id).Set(true); }
    void Disallow(const std::string& id) override { allowed.at(id).Set(false); }

    rx::Property<bool> granted{true};
    // Allow and Disallow do not touch this list, so it stays empty; the state of a switch is read
    // through the map below.
    rx::ReactiveList<std::string> off;
    std::map<std::string, rx::Property<bool>> allowed;
};

class LocalNotificationsControllerTest : public ::testing::Test {
protected:
    LocalNotificationsControllerTest() {
        // Both ids are entered before Make builds a controller, one on and one off, so the first
        // schedule shows both cases.
        switches->allowed.emplace("day", true);
        switches->allowed.emplace("week", false);
    }
    std::shared_ptr<LocalNotificationsController> Make() {
        // The delays are in seconds: 86400 is one day and 604800 is seven, which is what the
        // expected fire times below rely on.
        LocalNotificationsConfig config{
            .comeBackNotifications = {{{.id = "day", .numericId = 1, .channel = "reminders", .title = "Back?"}, 86400},
                                      {{.id = "week", .numericId = 2, .channel = "reminders"}, 604800}},
            .channels = {{.id = "reminders", .name = "Reminders"}}};
        return std::make_shared<LocalNotificationsController>(
            config, std::make_shared<DeviceLocalNotificationService>(device, time), time, sessions, switches);
    }
    DateTime FireTimeOf(int32_t id) const { return device->Scheduled().at(id).fireTime; }

    tasks::testing::FrameLoop loop;
    std::shared_ptr<cloud::LocalNotificationPlatform> device = std::make_shared<cloud::LocalNotificationPlatform>();
    std::shared_ptr<time_provider::testing::SettableTimeProvider> time = MakeTime();
    std::shared_ptr<session_management::testing::SettableSessionProvider> sessions =
        std::make_shared<session_management::testing::SettableSessionProvider>();
    std::shared_ptr<Switches> switches = std::make_shared<Switches>();
};

TEST_F(LocalNotificationsControllerTest, AComeBackNotificationMovesWithEachSessionAndFollowsItsSwitch) {
    // Put on the device before the controller exists, as if by an earlier run. Initialize has to
    // clear id 9, or the count below would be two.
    device->Schedule(9, {.title = "left over"});
    auto controller = Make();
    controller->Initialize();
    EXPECT_EQ(device->Channels(), std::vector<std::string>{"reminders"});
    ASSERT_EQ(device->Scheduled().size(), 1u) << "the old ones are cancelled, the switched-off one is not scheduled";
    EXPECT_EQ(FireTimeOf(1), Start + TimeSpan::FromDays(1));
    EXPECT_EQ(device->Scheduled().at(1).smallIcon, "small_icon");

    time->now = DateTimeOffset::FromUtc(Start + TimeSpan::FromHours(3));
    // The new session moves the pending notification: it was due at 12:00 on 2 March, and with the
    // clock now at 15:00 on 1 March it becomes due at 15:00 on 2 March.
    sessions->count.Set(2);
    EXPECT_EQ(FireTimeOf(1), Start + TimeSpan::FromHours(3) + TimeSpan::FromDays(1));

    switches->Allow("week");
    EXPECT_FALSE(device->Scheduled().contains(2)) << "switched on, it waits for the next session";
    sessions->count.Set(3);
    EXPECT_EQ(FireTimeOf(2), Start + TimeSpan::FromHours(3) + TimeSpan::FromDays(7));

    switches->Disallow("day");
    EXPECT_FALSE(device->Scheduled().contains(1));
    // With its switch off, the notification is no longer on the schedule, and both cancelling and
    // scheduling it directly are refused with a logic error.
    EXPECT_THROW(controller->CancelNotification(controller->Config().comeBackNotifications[0]), std::logic_error);
    EXPECT_THROW(controller->ScheduleNotification(controller->Config().comeBackNotifications[0], time->now),
                 std::logic_error);
    controller->Dispose();
}

TEST_F(LocalNotificationsControllerTest, TheDeviceServiceReplacesDeliveredNotificationsAndClearsThoseThatFire) {
    DeviceLocalNotificationService service(device, time);
    service.ScheduleNotificationIn(4, "reminders", "First", "", TimeSpan::FromHours(1));
    // The id is the key of the schedule, so a second call with 4 replaces the first and one entry
    // remains, carrying the later title.
    service.ScheduleNotificationIn(4, "reminders", "Second", "", TimeSpan::FromHours(2));
    ASSERT_EQ(device->Scheduled().size(), 1u);
    EXPECT_EQ(device->Scheduled().at(4).title, "Second");
    device->Deliver(4);
    EXPECT_TRUE(device->Scheduled().empty());
    service.Dispose();
}

}  // namespace
}  // namespace px::notifications

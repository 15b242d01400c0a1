/*
 * Checks the notification settings from three sides: the system permission, the opt-outs and token
 * written to the user's cloud document, and the save record that mirrors the settings. The fixture
 * supplies a local cloud device, a permission object and a user id that starts empty and is
 * published by SignIn. Work towards the device and the cloud is asynchronous, so tests run a few
 * frames before they read its results. Changes to the opt-out list show at once.
 */
#include "common/notifications/notification_settings_controller.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/notifications/notification_settings_save_data_controller.h"
#include "core/rx/property.h"
#include "sdk/cloud/local_cloud_fixture.h"

namespace px::notifications {
namespace {

class NotificationSettingsControllerTest : public cloud::testing::LocalCloudFixture {
protected:
    std::shared_ptr<NotificationSettingsController> Make(NotificationSettingsController::Settings settings) {
        // The same device object fills two parameters. The user id goes in as an observable, so a
        // sign-in after construction still reaches the controller.
        return std::make_shared<NotificationSettingsController>(std::move(settings), permission, phone, phone,
                                                                userId.AsObservable());
    }
    std::string SignIn() {
        // Sign-in has to finish before the current user is read, and setting the property
        // afterwards is what tells the controller about the user.
        Run(phone->SignInAnonymously());
        userId.Set(phone->CurrentUser()->userId);
        return userId.Value();
    }
    // Reads the server's copy, so a change that has not been sent yet does not show here. The path
    // needs a signed-in user.
    nlohmann::json Document() const { return phone->ServerGet(cloud::DocumentPath("fcm-data", userId.Value())).data; }

    std::shared_ptr<cloud::LocalCloud> phone = Device("phone");
    // Starts without the permission; a request then grants it, as the first test shows.
    std::shared_ptr<cloud::LocalNotificationPermission> permission =
        std::make_shared<cloud::LocalNotificationPermission>(false, true);
    rx::Property<std::string> userId;
};

TEST_F(NotificationSettingsControllerTest, TheFirstRequestAsksTheDeviceAndTheNextOpensItsSettings) {
    auto settings = Make({.disallowedNotifications = {"events"}});
    // Both references are kept and read again after the request: the controller updates the same
    // property for an id and does not hand out a new one.
    const auto& events = settings->IsNotificationAllowed("events");
    const auto& reminder = settings->IsNotificationAllowed("reminder");
    EXPECT_FALSE(reminder.Value()) << "nothing is allowed without the permission";
    EXPECT_EQ(&settings->IsNotificationAllowed("reminder"), &reminder);

    settings->RequestSystemPermission();
    loop.Frames(1);
    EXPECT_EQ(permission->Requests(), 1);
    EXPECT_TRUE(settings->HasSystemPermission().Value());
    EXPECT_TRUE(settings->HasRequestedSystemPermission().Value());
    EXPECT_TRUE(reminder.Value());
    // The permission alone is not enough: this id is in the opt-out list, so it stays off while
    // the other turns on.
    EXPECT_FALSE(events.Value());

    settings->RequestSystemPermission();
    loop.Frames(1);
    EXPECT_EQ(permission->Requests(), 1);
    EXPECT_EQ(permission->SettingsVisits(), 1);
}

TEST_F(NotificationSettingsControllerTest, OptOutsOfServerNotificationsWaitForTheUserAndCreateOrMergeTheDocument) {
    // Has to be replaced before Make, which passes on whatever pointer the fixture holds at that
    // moment.
    permission = std::make_shared<cloud::LocalNotificationPermission>(true, true);
    auto settings = Make({.cloudNotificationIds = {"events"}});
    settings->Disallow("events");
    settings->Disallow("reminder");
    EXPECT_THROW(settings->Disallow("events"), std::logic_error);
    // Both opt-outs count locally, but only "events" is named as a cloud notification, so it alone
    // appears in the document below.
    EXPECT_EQ(settings->DisallowedNotifications().Count(), 2u);
    EXPECT_FALSE(settings->IsNotificationAllowed("events").Value());
    loop.Frames(3);
    EXPECT_TRUE(loop.log.errors.empty()) << "nothing is written while nobody is signed in";

    SignIn();
    loop.Frames(3);
    EXPECT_EQ(Document(), (nlohmann::json{{"disallowedTypes", {"events"}}})) << "a missing document is created";
    settings->Allow("events");
    EXPECT_THROW(settings->Allow("events"), std::logic_error);
    settings->Allow("reminder");
    loop.Frames(3);
    // Allowing the last cloud notification leaves the document in place with an empty list.
    EXPECT_EQ(Document(), (nlohmann::json{{"disallowedTypes", nlohmann::json::array()}}));
    EXPECT_TRUE(loop.log.errors.empty());
}

TEST_F(NotificationSettingsControllerTest, TheMessagingTokenIsRegisteredOnlyForServerNotificationsOnceAllowed) {
    SignIn();
    auto local = Make({});
    local->Initialize();
    // Differs from the first controller only by its cloud notification id. Both are initialized
    // for the same user, and neither may write a token yet.
    auto withCloud = Make({.cloudNotificationIds = {"events"}});
    withCloud->Initialize();
    loop.Frames(5);
    EXPECT_FALSE(phone->ServerGet(cloud::DocumentPath("fcm-data", userId.Value())).exists)
        << "no token before the permission";

    withCloud->RequestSystemPermission();
    loop.Frames(5);
    const nlohmann::json tokens = Document().at("tokens");
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_TRUE(tokens[0].get<std::string>().starts_with("local-"));
}

TEST_F(NotificationSettingsControllerTest, TheSaveRecordFollowsTheSettings) {
    auto record = std::make_shared<NotificationSettingsSaveData>();
    auto settings = Make({.hasRequestedSystemPermission = false, .disallowedNotifications = {"a"}});
    NotificationSettingsSaveDataController controller(record, settings);
    int saves = 0;
    // Subscribed before Initialize so that the first save, which copies the settings into the
    // record, is counted too.
    auto counting = controller.OnSaveDataChangedAsObservable().Subscribe([&saves] { ++saves; });
    controller.Initialize();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(record->disallowedNotifications, std::vector<std::string>{"a"});
    settings->Disallow("b");
    settings->RequestSystemPermission();
    loop.Frames(1);
    EXPECT_EQ(*record, (NotificationSettingsSaveData{.disallowedNotifications = {"a", "b"},
                                                     .hasRequestedSystemPermission = true,
                                                     .hasSystemPermission = true}));
    // One save came from Initialize and three from the changes since, which fits one for the
    // opt-out and one for each permission flag.
    EXPECT_EQ(saves, 4);
    controller.Dispose();
    // Encoding and decoding must give back an equal record, list and flags included.
    EXPECT_EQ(saving::Decode<NotificationSettingsSaveData>(saving::Encode(*record)), *record);
}

}  // namespace
}  // namespace px::notifications

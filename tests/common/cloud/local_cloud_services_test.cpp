#include "common/cloud/local_cloud_services.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/files/memory_file_system.h"
#include "sdk/cloud/local_cloud_fixture.h"

namespace px::cloud_services {
namespace {

class LocalCloudServicesTest : public cloud::testing::LocalCloudFixture {
protected:
    // One data folder: its own preferences and device, the shared cloud file.
    CloudServices DataFolder(const std::string& deviceId) {
        // Every call uses the same database path but gets a new in-memory file system for its
        // preferences. Two folders therefore share what is in the cloud and nothing that is kept
        // on the device.
        auto services = MakeLocalCloudServices({
            .databasePath = (Folder() / "cloud.db").string(),
            .deviceId = deviceId,
            .preferences = std::make_shared<Preferences>(std::make_shared<files::MemoryFileSystem>(), "prefs.json"),
            .crashReporter = std::make_shared<crash_reports::LocalCrashReporter>(),
            .analytics = std::make_shared<analytics::LocalAnalyticsSdk>(),
        });
        services.userIdMigration->Initialize();
        services.userIdUpdate->Initialize();
        return services;
    }
};

TEST_F(LocalCloudServicesTest, TwoDataFoldersOnOneFileSignInToOneAccountAndShareItsCloudSave) {
    auto first = DataFolder("first");
    Run(first.signIn->SignInAutomatically());
    const std::string account = first.userId->Value();
    // The automatic sign-in has to end on a provider account here: an anonymous user could not be
    // reached from the second folder.
    EXPECT_FALSE(first.signIn->IsAnonymousUser().Value());
    Run(first.cloud->Set(cloud::DocumentPath("cloud-saves", account), {{"playTime", 120}}, false));

    auto second = DataFolder("second");
    // The account already exists in the shared file, but this device has not signed in yet and so
    // knows no user id.
    EXPECT_EQ(second.userId->Value(), "");
    Run(second.signIn->SignInAutomatically());
    EXPECT_EQ(second.userId->Value(), account);
    EXPECT_EQ(Run(second.cloud->Get(cloud::DocumentPath("cloud-saves", account))).data,
              (nlohmann::json{{"playTime", 120}}));

    // Offline, a deletion fails and leaves the account as it was.
    second.cloud->SetOffline(true);
    EXPECT_THROW(Run(second.signIn->DeleteUser()), cloud::CloudError);
    second.cloud->SetOffline(false);
    // Checked after the connection is back, so a deletion that had been carried out halfway would
    // show as a changed user.
    EXPECT_EQ(second.userId->Value(), account);

    // A successful deletion removes the cloud save and then leaves the player on a new anonymous
    // user, not signed out.
    Run(second.signIn->DeleteUser());
    EXPECT_FALSE(second.cloud->ServerGet(cloud::DocumentPath("cloud-saves", account)).exists);
    EXPECT_TRUE(second.signIn->IsAnonymousUser().Value());
    EXPECT_NE(second.userId->Value(), account);
    first.userIdMigration->Dispose();
    second.userIdMigration->Dispose();
}

TEST(LocalDeviceStandInsTest, PermissionRatingAndNotificationsAnswerAsTheyWereTold) {
    tasks::testing::FrameLoop loop;
    cloud::LocalNotificationPermission permission(false, true);
    int focus = 0;
    auto focusing = permission.OnFocusGained().Subscribe([&focus] { ++focus; });
    // The permission is granted and the focus event raised within this call; no frame has to run.
    permission.Request();
    EXPECT_TRUE(permission.IsGranted());
    EXPECT_EQ(focus, 1) << "a request is followed by a focus event, or its waiter waits for ever";

    cloud::LocalReviewFlow refusing({.failRequest = true});
    auto request = refusing.RequestReviewFlow();
    EXPECT_FALSE(request.IsDone());
    // The refusal arrives some frames after the request, as the check before shows, and is thrown
    // only when the result is read.
    loop.Frames(2);
    EXPECT_THROW(request.Result(), cloud::ReviewError);

    cloud::LocalNotificationPlatform notifications;
    notifications.Schedule(7, {.title = "Come back"});
    EXPECT_EQ(notifications.StatusOf(7), cloud::NotificationStatus::Scheduled);
    int received = 0;
    auto receiving = notifications.OnReceived().Subscribe([&received](int32_t) { ++received; });
    // Delivering raises the event and takes the notification off the schedule, so its id is
    // unknown afterwards.
    notifications.Deliver(7);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(notifications.StatusOf(7), cloud::NotificationStatus::Unknown);
}

}  // namespace
}  // namespace px::cloud_services

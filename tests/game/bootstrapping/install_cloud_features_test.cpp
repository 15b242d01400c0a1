/*
 * Installs server messages, server inventory, notifications and the rate-app pop-up into a
 * container over a local cloud, and checks how they behave for a signed-in user and after a
 * restart. The fixture's Start makes a new container each time but reuses the cloud services, the
 * in-memory files, the preferences and the clock, which stand for the device. Anything the second
 * run still knows must therefore have been stored in one of those. Replies and writes take some
 * frames to arrive, so the tests turn the loop between an action and its check.
 */
#include "game/bootstrapping/install_cloud_features.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/cloud/cloud_functions_request_handler.h"
#include "common/cloud/local_cloud_services.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/notifications/local_notifications_controller.h"
#include "common/notifications/notification_settings_controller.h"
#include "common/rate_app/rate_app_pop_up_controller.h"
#include "common/saving/binary_path_serializer.h"
#include "common/server_inventory/server_inventory_controller.h"
#include "common/server_messages/server_message_service.h"
#include "common/session_management/session_provider.h"
#include "common/session_management/settable_session_provider.h"
#include "common/time_provider/time_provider.h"
#include "engine/app/clock.h"
#include "engine/files/memory_file_system.h"
#include "game/bootstrapping/game_content_cloud.h"
#include "game/domain/live_ops_events/get_active_live_ops_events.h"
#include "sdk/cloud/local_cloud_fixture.h"

namespace px::game {
namespace {

using dependency_injection::BindingKey;
using dependency_injection::BootstrappingContainer;

// Takes the place of the pop-up's scene loader, so showing the pop-up loads nothing. Scene returns
// a reference, so there has to be a member for it to refer to, even though that stays null.
class Loader final : public scene_management::ISceneLoader {
public:
    void Load(std::optional<std::string>) override {}
    void Unload() override {}
    const std::shared_ptr<scene_management::IScene>& Scene() const override { return scene; }
    std::shared_ptr<scene_management::IScene> scene;
};

// The tests repeat these values: 101 is the number the scheduled notification is looked up by,
// 86400 seconds is the one day expected until it fires, and 3600 seconds is the hour the clock is
// advanced to end the cool-down. The notification's channel has to be one of the listed channels.
CloudContent Content() {
    CloudContent content;
    notifications::ComeBackNotificationConfig comeBack;
    comeBack.id = "come-back-day";
    comeBack.numericId = 101;
    comeBack.channel = "reminders";
    comeBack.scheduleTimeInSeconds = 86400;
    content.localNotifications = {.comeBackNotifications = {comeBack}, .channels = {{.id = "reminders"}}};
    content.cloudNotificationIds = {"events"};
    content.rateAppSkipCooldownSeconds = 3600;
    return content;
}

// Starts of the game on one device, each a new container over the same data folder, preferences and cloud.
class InstallCloudFeaturesTest : public cloud::testing::LocalCloudFixture {
protected:
    // The folder must be there before anything is stored in it; the preferences file and the
    // notification settings both use it.
    InstallCloudFeaturesTest() { files->CreateFolders("/data"); }
    // Closes the run while the fixture's members and the base class's loop still exist, since Quit
    // uses both.
    ~InstallCloudFeaturesTest() override { Quit(); }

    // Everything is bound first, then the features are installed, then the objects initialized. A
    // feature that needs a service finds it only if that order is kept.
    void Start() {
        Quit();
        container = BootstrappingContainer::Create();
        // The device and its services outlive a run of the game.
        if (!services.cloud) {
            // Made in the first run and kept for the later ones, so the user signed in and the
            // permission granted there still hold after a restart. The database is a real file in
            // the fixture's folder, unlike the files under /data, which are in memory.
            services = cloud_services::MakeLocalCloudServices(
                {.databasePath = (Folder() / "cloud.db").string(), .deviceId = "phone", .preferences = preferences});
        }
        container->Bind<cloud::IDocumentStore>(services.cloud);
        container->Bind<cloud::IMessaging>(services.cloud);
        container->Bind<cloud::INotificationPermission>(services.notificationPermission);
        container->Bind<cloud::ILocalNotificationPlatform>(services.localNotifications);
        container->Bind<cloud::IReviewFlow>(services.reviewFlow);
        container->Bind<cloud_services::CloudDocumentReads>(services.documentReads);
        container->Bind<sign_in::ISignInService>(services.signIn);
        container->Bind<CloudContent>(std::make_shared<CloudContent>(Content()));
        container->Bind<inventory::IInventoryItemCollection>(inventory);
        container->Bind<time_provider::ITimeProvider>(std::make_shared<time_provider::TimeProvider>(clock));
        container->Bind<session_management::ISessionProvider>(
            std::make_shared<session_management::testing::SettableSessionProvider>());
        container->Bind<saving::BinaryPathSerializer>(std::make_shared<saving::BinaryPathSerializer>(files));
        // Bound under the pop-up scene's key, so that it serves this scene and is not taken for a
        // general loader.
        container->Bind<scene_management::ISceneLoader>(std::make_shared<Loader>(), BindingKey(RateAppPopUpScene));

        InstallServerMessages(*container);
        InstallServerInventory(*container);
        InstallNotifications(*container, "/data");
        InstallRateApp(*container, preferences, nullptr);
        container->InitializeBoundObjects();
    }
    // Does nothing without an open run. The two frames come after the container is gone, so that
    // work still queued in the loop gets its turn before another run is built.
    void Quit() {
        if (!container) return;
        container->DisposeBoundObjects();
        container->Clear();
        container.reset();
        loop.Frames(2);
    }
    std::shared_ptr<notifications::INotificationSettingsController> Settings() const {
        return container->Get<notifications::INotificationSettingsController>();
    }

    app::SimulatedClock clock;
    std::shared_ptr<files::MemoryFileSystem> files = std::make_shared<files::MemoryFileSystem>();
    // Initialized from `files`, so it has to be declared after it.
    std::shared_ptr<Preferences> preferences = std::make_shared<Preferences>(files, "/data/preferences.json");
    std::shared_ptr<inventory::InventoryItemCollection> inventory =
        std::make_shared<inventory::InventoryItemCollection>();
    cloud_services::CloudServices services;
    std::shared_ptr<BootstrappingContainer> container;
};

TEST_F(InstallCloudFeaturesTest, TheFeaturesFollowTheSignedInUserAndKeepTheirSettingsAcrossARestart) {
    Start();
    EXPECT_TRUE(container->HasValue<server_messages::IServerMessageService>());
    EXPECT_TRUE(container->HasValue<server_inventory::ServerInventoryController>());
    EXPECT_TRUE(services.localNotifications->Scheduled().empty()) << "nothing is scheduled without the permission";
    Run(services.signIn->SignInAnonymously());
    // Read after the sign-in has finished, because the messaging document below is stored under
    // this id.
    const std::string user = services.signIn->UserId().Value();
    Settings()->RequestSystemPermission();
    loop.Frames(2);
    EXPECT_TRUE(Settings()->IsNotificationAllowed("come-back-day").Value());
    Settings()->Disallow("events");
    loop.Frames(5);
    // Looks at the document as the cloud holds it, not at the settings object, so it shows that
    // the opt-out and the device's one token were really sent.
    const nlohmann::json messaging = services.cloud->ServerGet(cloud::DocumentPath("fcm-data", user)).data;
    EXPECT_EQ(messaging.at("disallowedTypes"), nlohmann::json::array({"events"}));
    EXPECT_EQ(messaging.at("tokens").size(), 1u);

    const auto rating = container->Get<rate_app::IRateAppPopUpController>();
    rating->ShowPopUp();
    rating->ClosePopUp();
    EXPECT_FALSE(rating->CanShowPopUp());
    // Exactly the 3600 seconds of the content, so the moment the cool-down ends already counts as
    // over.
    clock.Advance(TimeSpan::FromHours(1));
    EXPECT_TRUE(rating->CanShowPopUp()) << "the cool-down is the content's";

    Start();
    loop.Frames(3);
    EXPECT_TRUE(Settings()->HasRequestedSystemPermission().Value());
    EXPECT_FALSE(Settings()->IsNotificationAllowed("events").Value()) << "the opt-out was kept in its file";
    // Tells the new schedule from the old one: the clock moved on an hour since the first run, so
    // that run's notification would fire an hour before the time expected here. It must be
    // scheduled again, a day from this start.
    EXPECT_EQ(services.localNotifications->Scheduled().at(101).fireTime, clock.UtcNow() + TimeSpan::FromDays(1));
    // The log covers both runs, so an error in either of them, or in closing the first, fails the
    // test.
    EXPECT_THAT(loop.log.errors, ::testing::IsEmpty());
}

TEST_F(InstallCloudFeaturesTest, TheStandInCloudAnswersTheEventsPollWithNoEventAnnounced) {
    Start();
    using namespace live_ops_events::get_active_live_ops_events;
    // Start has to come first, as it creates the cloud services this handler is given. Nobody
    // signs in here, so the poll is answered without a user. One handler is used for both polls.
    cloud_services::CloudFunctionsRequestHandler<RequestData, ResponseData> poll("getActiveLiveOpsEvents",
                                                                                 services.cloud, "1.0", nullptr);
    EXPECT_TRUE(Run(poll.Run()).activeEvents.empty());
    EXPECT_TRUE(Run(poll.Run()).activeEvents.empty()) << "every poll is answered, not only the first";
}

}  // namespace
}  // namespace px::game

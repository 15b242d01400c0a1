/*
 * Checks when the player may be asked for a rating and what each answer leaves behind. "Later"
 * stores the time and blocks the prompt for the cool-down, while a refusal or a rating blocks it
 * for good. The loader and the closing event write into one list of calls, so the tests can
 * compare their order. Rating runs over several frames of the loop, and a review flow that fails
 * falls back to the store page.
 */
#include "common/rate_app/rate_app_pop_up_controller.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/rate_app/native_rate_app_dialog.h"
#include "common/time_provider/settable_time_provider.h"
#include "core/tasks/frame_loop.h"
#include "engine/files/memory_file_system.h"

namespace px::rate_app {
namespace {

const DateTime Start = DateTime::FromCivil(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc);

// In a zone two hours ahead.
std::shared_ptr<time_provider::testing::SettableTimeProvider> MakeTime() {
    // Local time is 14:00 at an offset of two hours, so the instant is noon UTC; a stored time
    // that kept the local hour would show up in the comparison below.
    auto time = std::make_shared<time_provider::testing::SettableTimeProvider>();
    time->now = DateTimeOffset(Start + TimeSpan::FromHours(2), TimeSpan::FromHours(2));
    return time;
}

class Loader final : public scene_management::ISceneLoader {
public:
    void Load(std::optional<std::string>) override { calls.push_back("load"); }
    void Unload() override { calls.push_back("unload"); }
    const std::shared_ptr<scene_management::IScene>& Scene() const override { return scene; }

    std::vector<std::string> calls;
    std::shared_ptr<scene_management::IScene> scene;
};

class Links final : public device::LinkOpener {
protected:
    // Records the address and reports success, so nothing is really opened.
    bool Launch(const std::string& url) override {
        opened.push_back(url);
        return true;
    }

public:
    std::vector<std::string> opened;
};

class RateAppPopUpControllerTest : public ::testing::Test {
protected:
    std::shared_ptr<RateAppPopUpController> Make(cloud::LocalReviewFlow::Settings review = {}) {
        // The cool-down is 24 hours. Loader, time and preferences are shared by the controllers of
        // a test, so a second one sees what the first has stored.
        auto controller = std::make_shared<RateAppPopUpController>(
            std::make_shared<ReviewFlowRateAppDialogProvider>(std::make_shared<cloud::LocalReviewFlow>(review), links,
                                                              "com.example.game"),
            loader, time, preferences, TimeSpan::FromHours(24));
        // Replaces the subscription to an earlier controller, so only the newest one writes its
        // closing event into the list.
        closed = controller->OnRatePopUpClosed().Subscribe(
            [this](bool rated) { loader->calls.push_back(rated ? "rated" : "refused"); });
        return controller;
    }

    tasks::testing::FrameLoop loop;
    std::shared_ptr<Loader> loader = std::make_shared<Loader>();
    std::shared_ptr<Links> links = std::make_shared<Links>();
    std::shared_ptr<time_provider::testing::SettableTimeProvider> time = MakeTime();
    std::shared_ptr<files::MemoryFileSystem> files = std::make_shared<files::MemoryFileSystem>();
    std::shared_ptr<Preferences> preferences = std::make_shared<Preferences>(files, "preferences.json");
    // Declared last and so destroyed first, while the loader its callback writes to still exists.
    rx::Subscription closed;
};

TEST_F(RateAppPopUpControllerTest, LaterWaitsForTheCoolDownInAFormEveryCultureReads) {
    auto controller = Make();
    EXPECT_TRUE(controller->CanShowPopUp()) << "a fresh install may ask";
    controller->ShowPopUp();
    controller->ClosePopUp();
    EXPECT_EQ(loader->calls, (std::vector<std::string>{"load", "unload"})) << "later is not told";
    // A second Preferences over the same files reads the value, which shows that it was written
    // out and not just held in memory.
    EXPECT_EQ(Preferences(files, "preferences.json").GetString(RateAppPopUpController::AppRatingSkippedPlayerPrefsKey),
              "2026-03-01T12:00:00.0000000Z");
    time->now = DateTimeOffset(time->now.Local() + TimeSpan::FromHours(23), time->now.Offset());
    EXPECT_FALSE(controller->CanShowPopUp());
    // 23 hours are too few, and exactly 24 are enough: the limit itself counts as passed.
    time->now = DateTimeOffset(time->now.Local() + TimeSpan::FromHours(1), time->now.Offset());
    EXPECT_TRUE(controller->CanShowPopUp());

    for (const char* unreadable : {"01/03/2026 14:00:00 +02:00", "1.3.2026", ""}) {
        preferences->SetString(RateAppPopUpController::AppRatingSkippedPlayerPrefsKey, unreadable);
        EXPECT_TRUE(controller->CanShowPopUp()) << "an unreadable skip time counts as none: " << unreadable;
    }
}

TEST_F(RateAppPopUpControllerTest, ARatingOrARefusalEndsThePromptForGood) {
    auto refused = Make();
    refused->ShowPopUp();
    refused->DontShowPopUpAgain();
    // The closing event comes before the scene is unloaded.
    EXPECT_EQ(loader->calls, (std::vector<std::string>{"load", "refused", "unload"}));
    time->now = DateTimeOffset(time->now.Local() + TimeSpan::FromDays(400), time->now.Offset());
    EXPECT_FALSE(refused->CanShowPopUp());

    // Clears the stored refusal, which would otherwise keep the next controller from asking.
    preferences->DeleteAll();
    loader->calls.clear();
    auto rated = Make();
    rated->ShowPopUp();
    rated->TriggerRateApp();
    // The pop-up stays loaded while the review flow is pending and closes during the frames that
    // follow.
    EXPECT_TRUE(rated->IsPopUpLoaded());
    loop.Frames(3);
    EXPECT_EQ(loader->calls, (std::vector<std::string>{"load", "rated", "unload"}));
    EXPECT_FALSE(rated->CanShowPopUp());
    // The review flow succeeded, so the store page is not needed.
    EXPECT_TRUE(links->opened.empty());
    EXPECT_THROW(rated->Close(static_cast<CloseReason>(7)), std::out_of_range);
}

TEST_F(RateAppPopUpControllerTest, AReviewFlowThatCannotRunOpensTheStorePageAndStillCountsAsRated) {
    // The first flow fails when the review is requested, the second when it is launched; both have
    // to end the same way.
    for (const auto review : {cloud::LocalReviewFlow::Settings{.failRequest = true},
                              cloud::LocalReviewFlow::Settings{.failLaunch = true}}) {
        preferences->DeleteAll();
        auto controller = Make(review);
        controller->ShowPopUp();
        controller->TriggerRateApp();
        loop.Frames(3);
        EXPECT_FALSE(controller->IsPopUpLoaded());
        EXPECT_EQ(preferences->GetInt(RateAppPopUpController::AppRatedPlayerPrefsKey), 1);
    }
    // One store page for each failed flow, and likewise one logged error.
    EXPECT_EQ(links->opened, (std::vector<std::string>(2, std::string(ReviewFlowRateAppDialogProvider::StoreUrlPrefix) +
                                                              "com.example.game")));
    EXPECT_EQ(loop.log.errors.size(), 2u);

    preferences->DeleteAll();
    auto closedFirst = Make();
    // ShowPopUp was not called, so there is no open pop-up to which the rating could belong.
    closedFirst->TriggerRateApp();
    loop.Frames(3);
    EXPECT_TRUE(closedFirst->CanShowPopUp()) << "a rating while the pop-up is closed records nothing";
}

}  // namespace
}  // namespace px::rate_app

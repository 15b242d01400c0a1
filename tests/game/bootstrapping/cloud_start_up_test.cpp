#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/rate_app/rate_app_pop_up_controller.h"
#include "engine/files/memory_file_system.h"
#include "engine/scene/lifecycle_recorder.h"
#include "game/bootstrapping/game_content_cloud.h"
#include "game/bootstrapping/headless_game.h"
#include "game/bootstrapping/small_content.h"
#include "platform/device/headless_device.h"
#include "sdk/cloud/review_flow.h"

namespace px::game {
namespace {

// The small game with the account and cloud services, as --with cloud starts it, over a stand-in cloud file of the
// test's own.
class CloudStartUpTest : public ::testing::Test, public px::testing::EngineFixture {
protected:
    CloudStartUpTest() { EXPECT_TRUE(memory.CreateFolders("/data").Ok()); }
    void TearDown() override {
        game.reset();
        EXPECT_EQ(logger->errors, std::vector<std::string>());
        std::filesystem::remove(cloudFile);
    }

    void StartUp() {
        game.reset();
        testing::Assets content = testing::SmallContent();
        content.push_back(testing::Asset(CloudContent{.rateAppSkipCooldownSeconds = 3600}));
        game = std::make_unique<HeadlessGame>(HeadlessGame::Settings{.engine = engine,
                                                                     .files = files,
                                                                     .content = std::move(content),
                                                                     .craftingRarities = {{.id = "Essential"}},
                                                                     .withCloud = true,
                                                                     .cloudDatabasePath = cloudFile.string(),
                                                                     .links = links});
        game->Start();
        RunFor(0.1);
        ASSERT_TRUE(game->IsBootstrapped());
    }
    void RunFor(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) Step();
    }
    template <typename T>
    auto Get(std::string_view key = {}) const {
        return game->Get<T>(BindingKey(std::string(key)));
    }

    files::MemoryFileSystem memory;
    std::shared_ptr<files::FileSystem> files{std::shared_ptr<files::FileSystem>(), &memory};
    std::shared_ptr<device::HeadlessLinkOpener> links = std::make_shared<device::HeadlessLinkOpener>();
    std::filesystem::path cloudFile = std::filesystem::temp_directory_path() /
                                      fmt::format("cloud-start-up-{}-{}.db", ::getpid(),
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<HeadlessGame> game;
};

TEST_F(CloudStartUpTest, ARatingWhoseReviewFlowFailsOpensTheStorePageOfTheGame) {
    StartUp();
    std::dynamic_pointer_cast<cloud::LocalReviewFlow>(Get<cloud::IReviewFlow>())->Configure().failRequest = true;
    const auto rating = Get<rate_app::IRateAppPopUpController>();
    rating->ShowPopUp();
    rating->TriggerRateApp();
    RunFor(0.2);
    EXPECT_EQ(links->Opened(),
              std::vector<std::string>{"https://store.example.com/apps/details?id=com.morvantis.game"});
    EXPECT_FALSE(rating->CanShowPopUp()) << "the prompt counts as rated";
    EXPECT_EQ(std::exchange(logger->errors, {}),
              std::vector<std::string>{"Error while requesting review flow: NetworkError redirecting to store"});
}

}  // namespace
}  // namespace px::game

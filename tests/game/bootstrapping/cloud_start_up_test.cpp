#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/cloud/sign_in_service.h"
#include "common/rate_app/rate_app_pop_up_controller.h"
#include "common/server_messages/server_message_service.h"
#include "engine/files/memory_file_system.h"
#include "engine/scene/lifecycle_recorder.h"
#include "game/bootstrapping/game_content_cloud.h"
#include "game/bootstrapping/headless_game.h"
#include "game/bootstrapping/small_content.h"
#include "platform/device/headless_device.h"
#include "sdk/cloud/games_platform.h"
#include "sdk/cloud/local_cloud.h"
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

// A message of the inbox that only has its text.
class NewsMessage final : public server_messages::IServerMessage {
public:
    const std::string& Id() const override { return id_; }
    const std::string& Type() const override { return type_; }
    DateTimeOffset DeliveryTime() const override { return {}; }
    DateTimeOffset AutoDeletionTime() const override { return {}; }
    void Parse(const std::string& id, const nlohmann::json& fields) override {
        id_ = id;
        type_ = fields.value("type", "");
        text = fields.value("text", "");
    }
    std::string text;

private:
    std::string id_, type_;
};

TEST_F(CloudStartUpTest, TheInboxFollowsEachAccountTheSettingsChangeTo) {
    StartUp();
    const auto signIn = Get<sign_in::ISignInService>();
    const auto inbox = Get<server_messages::IServerMessageService>();
    const auto cloud = std::dynamic_pointer_cast<px::cloud::LocalCloud>(Get<px::cloud::IDocumentStore>());
    const auto send = [&](const std::string& text) {
        cloud->ServerWrite(
            px::cloud::DocumentPath(server_messages::ServerMessageService::InboxPath(signIn->UserId().Value()), text),
            {{"type", "news"}, {"text", text}});
    };
    const auto texts = [&] {
        std::vector<std::string> read;
        for (const auto& [id, message] : inbox->GetMessages<NewsMessage>()) read.push_back(message->text);
        return read;
    };
    const auto run = [&](tasks::Task<> action) {
        for (int frame = 0; frame < 600 && !action.IsDone(); ++frame) Step();
        action.Result();
        RunFor(0.2);
    };

    run(signIn->SignInAnonymously());
    inbox->RegisterMessageType<NewsMessage>("news");
    send("to the guest");
    RunFor(0.2);
    EXPECT_EQ(texts(), std::vector<std::string>{"to the guest"});

    // Each change of account: the guest signs in, signs out to a new guest, signs in again and deletes the account.
    const std::vector<std::function<tasks::Task<>()>> changes = {
        [&] { return signIn->SignInWithAuthProvider(std::string(px::cloud::GamesProviderId)); },
        [&] { return signIn->SignOutFromAuthProvider(); },
        [&] { return signIn->SignInWithAuthProvider(std::string(px::cloud::GamesProviderId)); },
        [&] { return signIn->DeleteUser(); },
    };
    for (size_t change = 0; change < changes.size(); ++change) {
        const std::string before = signIn->UserId().Value();
        run(changes[change]());
        ASSERT_NE(signIn->UserId().Value(), before) << change;
        EXPECT_THROW(inbox->GetMessages<NewsMessage>(), std::out_of_range) << "the registrations are forgotten";
        inbox->RegisterMessageType<NewsMessage>("news");
        const std::string text = fmt::format("after change {}", change);
        send(text);
        RunFor(0.2);
        EXPECT_EQ(texts(), std::vector<std::string>{text}) << change;
    }
    // The server inventory follows the first account only; the inbox's listener is replaced, never stopped.
    for (const std::string& warning : logger->warnings) {
        EXPECT_EQ(warning.find("server message"), std::string::npos) << warning;
    }
}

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

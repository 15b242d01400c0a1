/*
 * Runs the small game with its account and cloud services over a local database file, and checks
 * the inbox, the rating prompt and the choice between the local save and the cloud copy. The
 * fixture owns what has to outlast a game: the in-memory save files, the database path and the
 * opener that records links. StartUp can thus be called again to see how a new game reacts to what
 * an earlier one, or the test acting as the server, has left behind. Errors a test expects are
 * taken out of the log as they are checked, since TearDown accepts none.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/cloud/sign_in_service.h"
#include "common/rate_app/rate_app_pop_up_controller.h"
#include "common/saving/json_codec.h"
#include "common/saving/record_codec.h"
#include "common/server_messages/server_message_service.h"
#include "engine/files/memory_file_system.h"
#include "engine/scene/lifecycle_recorder.h"
#include "game/bootstrapping/game_content_cloud.h"
#include "game/bootstrapping/headless_game.h"
#include "game/bootstrapping/small_content.h"
#include "game/domain/game_save/cloud_save_controller.h"
#include "game/domain/game_save/game_save_data.h"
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
        // The game goes first: it may still log while closing, and it has the database open until
        // then.
        game.reset();
        EXPECT_EQ(logger->errors, std::vector<std::string>());
        std::filesystem::remove(cloudFile);
    }

    void StartUp() {
        game.reset();
        testing::Assets content = testing::SmallContent();
        // The cloud services need a content asset of their own, which the small content does not
        // bring.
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
        // A failed ASSERT leaves only StartUp, not the test that called it; the failure is
        // recorded all the same.
        ASSERT_TRUE(game->IsBootstrapped());
    }
    void RunFor(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) Step();
    }
    template <typename T>
    auto Get(std::string_view key = {}) const {
        return game->Get<T>(BindingKey(std::string(key)));
    }
    // A save of `seconds` of play at `level`.
    game_save::GameSaveData Save(int32_t level, double seconds) const {
        game_save::GameSaveData record;
        // Creates the parts of the record, so it must come before the two assignments below, which
        // write through them. The fixed date keeps the records the same on every run.
        record.CreateIfNull(DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc)));
        record.levelSaveData->level = level;
        record.metaSaveData->totalPlaytimeSeconds = seconds;
        return record;
    }
    void PutSave(const std::string& path, const game_save::GameSaveData& record) {
        // Uses the encoding that LevelIn and the game read back, so the file looks like one the
        // game wrote.
        ASSERT_TRUE(memory.WriteAtomically(path, saving::Encode(record)).Ok());
    }
    // Reads the record the running game works with, while LevelIn reads a file. A test that
    // compares both notices a level that was loaded but not stored.
    int32_t Level() const { return game->Root().SaveData()->levelSaveData->level; }
    int32_t LevelIn(const std::string& path) {
        return saving::Decode<game_save::GameSaveData>(memory.Read(path).bytes).levelSaveData->level;
    }
    size_t Logged(const std::vector<std::string>& lines, std::string_view part) const {
        // Counts lines and not occurrences, so a line that holds the text twice counts once.
        return static_cast<size_t>(std::ranges::count_if(
            lines, [part](const std::string& line) { return line.find(part) != std::string::npos; }));
    }

    files::MemoryFileSystem memory;
    // Points at memory without owning it: the shared pointer it is built from is empty, so nothing
    // is deleted when the last copy goes. Memory is declared first and therefore outlives it.
    std::shared_ptr<files::FileSystem> files{std::shared_ptr<files::FileSystem>(), &memory};
    std::shared_ptr<device::HeadlessLinkOpener> links = std::make_shared<device::HeadlessLinkOpener>();
    // The process id and the test name keep tests that run at the same time from sharing one
    // database.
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
        // A field that is absent becomes an empty text instead of throwing; a field of another
        // type still throws.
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
    // The cast reaches ServerWrite, which lets the test write documents in the server's place.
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
        // Signing in takes several frames, so the game has to be stepped for the task to finish.
        // The limit of 600 frames keeps a task that hangs from stopping the whole run.
        for (int frame = 0; frame < 600 && !action.IsDone(); ++frame) Step();
        // Rethrows what the action threw, so a failed sign-in ends the test here and not at a
        // later, less clear check.
        action.Result();
        RunFor(0.2);
    };

    run(signIn->SignInAnonymously());
    // The type has to be registered before its messages are asked for; without that GetMessages
    // throws, as the loop below checks.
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
        // The list must hold the new message alone, so one carried over from the account before
        // fails the test too.
        EXPECT_EQ(texts(), std::vector<std::string>{text}) << change;
    }
    // The server inventory follows the first account only; the inbox's listener is replaced, never stopped.
    for (const std::string& warning : logger->warnings) {
        EXPECT_EQ(warning.find("server message"), std::string::npos) << warning;
    }
}

TEST_F(CloudStartUpTest, ARatingWhoseReviewFlowFailsOpensTheStorePageOfTheGame) {
    StartUp();
    // Set before the rating is triggered, so that the request for the review flow fails and the
    // store page is the only way left.
    std::dynamic_pointer_cast<cloud::LocalReviewFlow>(Get<cloud::IReviewFlow>())->Configure().failRequest = true;
    const auto rating = Get<rate_app::IRateAppPopUpController>();
    rating->ShowPopUp();
    rating->TriggerRateApp();
    RunFor(0.2);
    EXPECT_EQ(links->Opened(),
              std::vector<std::string>{"https://store.example.com/apps/details?id=com.morvantis.game"});
    EXPECT_FALSE(rating->CanShowPopUp()) << "the prompt counts as rated";
    // Taking the errors out leaves the log empty, which TearDown requires, and checks that this
    // failure was logged once and nothing else was.
    EXPECT_EQ(std::exchange(logger->errors, {}),
              std::vector<std::string>{"Error while requesting review flow: NetworkError redirecting to store"});
}

// A stand-in cloud file that cannot be opened is a cloud out of reach: the game starts at once from its save, says
// so in one line, and sets nothing aside.
TEST_F(CloudStartUpTest, ACloudFileThatCannotBeOpenedIsPlayedWithoutAndTheSaveIsKept) {
    const std::vector<std::pair<const char*, std::function<void()>>> cloudFiles = {
        {"zeroed", [&] { std::ofstream(cloudFile, std::ios::binary) << std::string(8192, '\0'); }},
        {"not a database", [&] { std::ofstream(cloudFile, std::ios::binary) << std::string(4096, 'x'); }},
        {"a folder", [&] { std::filesystem::create_directory(cloudFile); }},
        {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", cloudFile); }},
    };
    for (const auto& [name, make] : cloudFiles) {
        SCOPED_TRACE(name);
        // Clears whatever the case before has made. A folder goes with its contents, and for a
        // link only the link is removed.
        std::filesystem::remove_all(cloudFile);
        make();
        // Assigned in place, so the pointer that the games receive stays valid and finds an empty
        // file system.
        memory = files::MemoryFileSystem();
        ASSERT_TRUE(memory.CreateFolders("/data").Ok());
        // The levels tell the two files apart: 7 is the save and 6 its backup, so a game that fell
        // back to the backup would show 6.
        PutSave("/data/data.save", Save(7, 100));
        PutSave("/data/data.backup.save", Save(6, 90));
        // The log is shared by all cases and the warning is expected once in each, so it has to
        // start empty.
        logger->warnings.clear();

        StartUp();
        RunFor(2);
        EXPECT_EQ(Level(), 7);
        EXPECT_EQ(game->Runner().RetryCount().Value(), 0);
        EXPECT_FALSE(memory.Exists("/data/data.save.damaged"));
        EXPECT_FALSE(memory.Exists("/data/data.backup.save.damaged"));
        EXPECT_EQ(LevelIn("/data/data.save"), 7);
        EXPECT_EQ(Logged(logger->warnings, "playing without the cloud"), 1u);
        EXPECT_EQ(logger->errors, std::vector<std::string>());
    }
    game.reset();
    // TearDown removes a single file or an empty folder; this also clears a folder that has
    // something in it.
    std::filesystem::remove_all(cloudFile);
}

// A cloud copy whose play time is no number never wins, and restarts nothing; one that wins restarts the game once,
// keeping the local save beside it, and a second winner in the same run waits for the next start.
TEST_F(CloudStartUpTest, AHostileCloudCopyNeverRestartsTheGameAndAWinningOneOnlyOnce) {
    PutSave("/data/data.save", Save(7, 100));
    // The first start serves to sign in, because the name of the cloud document contains the
    // account's id.
    StartUp();
    const auto signIn = Get<sign_in::ISignInService>();
    auto signedIn = signIn->SignInAnonymously();
    for (int frame = 0; frame < 600 && !signedIn.IsDone(); ++frame) Step();
    signedIn.Result();
    RunFor(1);
    const std::string document = "cloud-saves/" + signIn->UserId().Value();
    // Writes through the cloud of the running game. The copy stays in the database file, where the
    // next StartUp finds it.
    const auto writeCopy = [&](const game_save::GameSaveData& record) {
        std::dynamic_pointer_cast<px::cloud::LocalCloud>(Get<px::cloud::IDocumentStore>())
            ->ServerWrite(document, {{"json", saving::ToJson(record).dump()}});
    };

    // Level 3 differs from the local 7, so the level alone shows which record was taken.
    writeCopy(Save(3, std::numeric_limits<double>::quiet_NaN()));
    StartUp();
    RunFor(10);
    EXPECT_EQ(game->Restarts(), 0);
    EXPECT_EQ(Level(), 7);
    EXPECT_FALSE(memory.Exists("/data/data.before-cloud.save"));
    // The refusal is logged as an error, exactly once. The exchange also empties the list for
    // TearDown.
    EXPECT_EQ(Logged(std::exchange(logger->errors, {}), "cannot be trusted"), 1u);

    // A play time of 1e9 seconds is far above the local save's, which began at 100, so this copy
    // wins.
    writeCopy(Save(3, 1e9));
    StartUp();
    RunFor(10);
    // StartUp builds a new HeadlessGame, so the count begins at 0 again and the 1 comes from this
    // run alone.
    EXPECT_EQ(game->Restarts(), 1);
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(LevelIn("/data/data.before-cloud.save"), 7);

    // Twice the play time now in use, so this copy would win as well if the run had not already
    // replaced its save.
    writeCopy(Save(4, 2e9));
    logger->warnings.clear();
    // The task is not awaited; the frames below carry it out. No StartUp comes between, since the
    // rule holds within a single run.
    Get<game_save::CloudSaveController>()->LoadAndApplyCloudSave().Forget();
    RunFor(10);
    EXPECT_EQ(game->Restarts(), 1);
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(Logged(logger->warnings, "already replaced"), 1u);
}

}  // namespace
}  // namespace px::game

#include "game/domain/game_save/cloud_save_controller.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/cloud/games_sign_in_service.h"
#include "common/saving/json_codec.h"
#include "engine/app/clock.h"
#include "engine/files/memory_file_system.h"
#include "sdk/cloud/local_cloud_fixture.h"

namespace px::game_save {
namespace {

// One device: its save folder in memory, its game save controller and the cloud save over a stand-in cloud file
// that the test's devices share.
class CloudSaveControllerTest : public cloud::testing::LocalCloudFixture {
protected:
    struct Phone {
        std::shared_ptr<files::MemoryFileSystem> files = std::make_shared<files::MemoryFileSystem>();
        std::shared_ptr<cloud::LocalCloud> cloud;
        std::shared_ptr<sign_in::GamesSignInService> signIn;
        std::shared_ptr<GameSaveData> root = std::make_shared<GameSaveData>();
        std::shared_ptr<GameSaveDataController> saves;
        std::shared_ptr<CloudSaveController> cloudSave;
        int restarts = 0;

        std::string CloudPath() const { return "cloud-saves/" + signIn->UserId().Value(); }
        std::string LocalBytes() const {
            const auto read = files->Read("/data/data.save");
            return {read.bytes.begin(), read.bytes.end()};
        }
        GameSaveData Local() const { return saving::Decode<GameSaveData>(files->Read("/data/data.save").bytes); }
    };

    CloudSaveControllerTest() { timeProvider->SetFakeNow(now); }

    // A phone signed in as a new anonymous user, whose save file holds `seconds` of play and `marker`; its cloud save
    // shares `appliedThisRun` when given, as the containers of one run of the game do.
    std::unique_ptr<Phone> MakePhone(const std::string& id, double seconds, const std::string& marker,
                                     std::shared_ptr<bool> appliedThisRun = nullptr) {
        auto phone = std::make_unique<Phone>();
        EXPECT_TRUE(phone->files->CreateFolders("/data").Ok());
        phone->cloud = Device(id);
        phone->signIn = std::make_shared<sign_in::GamesSignInService>(phone->cloud, phone->cloud, games);
        Run(phone->signIn->SignInAnonymously());
        phone->root->CreateIfNull(now);
        phone->root->metaSaveData->totalPlaytimeSeconds = seconds;
        phone->root->metaSaveData->sdkUserId = marker;
        Build(*phone, std::move(appliedThisRun));
        phone->saves->SaveNow();
        return phone;
    }
    // The controllers of the restarted game on the same phone, its local record read from the file again.
    void Restart(Phone& phone, std::shared_ptr<bool> appliedThisRun) {
        phone.root = std::make_shared<GameSaveData>(phone.Local());
        Build(phone, std::move(appliedThisRun));
    }
    // The phone's game save controller over its root record, and its cloud save.
    void Build(Phone& phone, std::shared_ptr<bool> appliedThisRun) {
        phone.saves = std::make_shared<GameSaveDataController>(
            std::make_shared<saving::SynchronousSaveFileWriter>(phone.files), GameSavePaths::In("/data"), phone.root,
            timeProvider, triggers.AsObservable(), goingAway.AsObservable());
        phone.saves->Initialize();
        Phone* raw = &phone;
        phone.cloudSave = std::make_shared<CloudSaveController>(
            CloudSaveController::Settings{.saveController = phone.saves,
                                          .signIn = phone.signIn,
                                          .documents = phone.cloud,
                                          .files = phone.files,
                                          .timeProvider = timeProvider,
                                          .restartGame = [raw] { ++raw->restarts; },
                                          .limits = limits,
                                          .appliedThisRun = std::move(appliedThisRun)});
    }
    // Plays the cloud document against the phone's save, which neither it nor the document may change.
    void ExpectNeitherSaveChanges(Phone& phone, const nlohmann::json& document) {
        const std::string before = phone.LocalBytes();
        phone.cloud->ServerWrite(phone.CloudPath(), document);
        loop.log.errors.clear();

        phone.cloudSave->Initialize();
        Settle();

        EXPECT_EQ(phone.restarts, 0);
        EXPECT_EQ(phone.LocalBytes(), before);
        EXPECT_EQ(phone.cloud->ServerGet(phone.CloudPath()).data, document) << "the copy is kept";
        EXPECT_FALSE(phone.files->Exists("/data/data.before-cloud.save"));
        EXPECT_EQ(loop.log.errors.size(), 1u);
    }
    std::string FileText(const Phone& phone, const std::string& path) const {
        const auto read = phone.files->Read(path);
        return {read.bytes.begin(), read.bytes.end()};
    }

    std::string CloudText(double seconds, bool forced, const std::string& marker,
                          const std::function<void(GameSaveData&)>& change = {}) const {
        GameSaveData record;
        record.CreateIfNull(now);
        record.forceOverwriteLocalSaveGame = forced;
        record.metaSaveData->totalPlaytimeSeconds = seconds;
        record.metaSaveData->sdkUserId = marker;
        if (change) change(record);
        return saving::ToJson(record).dump();
    }
    // The cloud copy as the cloud holds it.
    GameSaveData CloudRecord(const Phone& phone) {
        const auto snapshot = phone.cloud->ServerGet(phone.CloudPath());
        return saving::FromJson<GameSaveData>(saving::ParseJson(snapshot.data.at("json").get<std::string>()));
    }
    void Settle() { loop.Frames(30); }

    const DateTimeOffset now = DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc));
    app::SimulatedClock clock;
    std::shared_ptr<time_provider::FakeTimeProvider> timeProvider =
        std::make_shared<time_provider::FakeTimeProvider>(clock);
    std::shared_ptr<cloud::LocalGamesPlatform> games = std::make_shared<cloud::LocalGamesPlatform>();
    rx::Subject<> triggers;
    rx::Subject<> goingAway;
    const SaveLimits limits{.intStackCeilings = {{"attacker-drones", 122}}};
};

TEST_F(CloudSaveControllerTest, MorePlayTimeOrAForcedCopyReplacesTheLocalSaveKeepingACopyElseTheLocalOneIsUploaded) {
    struct Row {
        double cloudSeconds;
        bool forced;
        bool replaces;
    };
    int index = 0;
    for (const Row row : {Row{100, false, false}, Row{101, false, true}, Row{50, true, true}}) {
        SCOPED_TRACE(::testing::Message() << "cloud " << row.cloudSeconds << " s, forced " << row.forced);
        const auto phone = MakePhone("phone" + std::to_string(index++), 100, "local");
        const std::string before = phone->LocalBytes();
        phone->cloud->ServerWrite(phone->CloudPath(), {{"json", CloudText(row.cloudSeconds, row.forced, "cloud")}});
        std::vector<bool> overwrites;
        const auto watch = phone->cloudSave->OnOverwriteLocalSaveData().Subscribe(
            [&overwrites](bool forced) { overwrites.push_back(forced); });

        phone->cloudSave->Initialize();
        Settle();

        if (!row.replaces) {
            EXPECT_EQ(phone->restarts, 0);
            EXPECT_EQ(phone->LocalBytes(), before);
            EXPECT_EQ(CloudRecord(*phone).metaSaveData->sdkUserId, "local");
            continue;
        }
        EXPECT_EQ(phone->restarts, 1);
        EXPECT_EQ(overwrites, std::vector<bool>{row.forced});
        const GameSaveData local = phone->Local();
        EXPECT_EQ(local.metaSaveData->sdkUserId, "cloud");
        EXPECT_DOUBLE_EQ(local.metaSaveData->totalPlaytimeSeconds, row.cloudSeconds);
        EXPECT_FALSE(local.forceOverwriteLocalSaveGame);
        const auto copy = phone->files->Read("/data/data.before-cloud.save");
        EXPECT_EQ(std::string(copy.bytes.begin(), copy.bytes.end()), before);
        // A forced copy is uploaded again without its order, so that it replaces each device once.
        EXPECT_FALSE(CloudRecord(*phone).forceOverwriteLocalSaveGame);
        // The running game writes nothing of its own over the cloud copy before the restart.
        phone->root->metaSaveData->sdkUserId = "late";
        triggers.OnNext();
        loop.Frame(2);
        EXPECT_EQ(phone->Local().metaSaveData->sdkUserId, "cloud");
    }
    EXPECT_TRUE(loop.log.errors.empty());
}

TEST_F(CloudSaveControllerTest, ACloudCopyThatDoesNotReadChangesNeitherSave) {
    int index = 0;
    for (const nlohmann::json& document :
         {nlohmann::json{{"json", "{not json"}}, nlohmann::json{{"json", R"({"MetaSaveData": 5})"}},
          nlohmann::json{{"json", 7}}, nlohmann::json{{"other", "x"}}}) {
        SCOPED_TRACE(document.dump());
        ExpectNeitherSaveChanges(*MakePhone("phone" + std::to_string(index++), 100, "local"), document);
    }
}

// A cloud copy is read as the save file is: one that the loader would refuse, or whose play time is no number, wins
// over nothing, forced or not; it is logged once and both saves stay as they are.
TEST_F(CloudSaveControllerTest, ACloudCopyTheSaveFileCouldNotHoldChangesNeitherSave) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* name;
        double seconds;
        std::function<void(GameSaveData&)> change;
    };
    const std::vector<Row> rows = {
        {"a play time that is not a number", NaN, {}},
        {"an infinite play time", std::numeric_limits<double>::infinity(), {}},
        {"a play time below zero", -5, {}},
        {"shards that are not a number", 1e9,
         [](GameSaveData& r) {
             r.inventorySaveData->bigNumberStackableItemAmounts["shards"] = SaveableBigDouble{NaN, 0};
         }},
        {"an exponent of 2^62", 1e9,
         [](GameSaveData& r) {
             r.inventorySaveData->bigNumberStackableItemAmounts["shards"] = SaveableBigDouble{1, int64_t{1} << 62};
         }},
        {"level -5", 1e9, [](GameSaveData& r) { r.levelSaveData->level = -5; }},
        {"ten million drones", 1e9,
         [](GameSaveData& r) { r.inventorySaveData->intStackableItemAmounts["attacker-drones"] = 10'000'000; }},
        {"gems at -2^31", 1e9,
         [](GameSaveData& r) {
             r.inventorySaveData->intStackableItemAmounts["hard-currency"] = std::numeric_limits<int32_t>::min();
         }},
        {"a unique item held twice", 1e9,
         [](GameSaveData& r) { r.inventorySaveData->simpleInventoryItemIds = {"equipment-a", "equipment-a"}; }},
        {"no meta record", 1e9, [](GameSaveData& r) { r.metaSaveData = nullptr; }},
    };
    int index = 0;
    for (const Row& row : rows) {
        for (const bool forced : {false, true}) {
            SCOPED_TRACE(::testing::Message() << row.name << (forced ? ", forced" : ""));
            ExpectNeitherSaveChanges(*MakePhone("phone" + std::to_string(index++), 100, "local"),
                                     {{"json", CloudText(row.seconds, forced, "cloud", row.change)}});
            ASSERT_EQ(loop.log.errors.size(), 1u);
            EXPECT_NE(loop.log.errors[0].find("cannot be trusted"), std::string::npos) << loop.log.errors[0];
        }
    }
}

// A copy that wins replaces the local save once per run of the game: a second winner, after the restart, waits for
// the next start, so that no copy can start the game again and again.
TEST_F(CloudSaveControllerTest, ACloudCopyReplacesTheLocalSaveAtMostOncePerRun) {
    const auto run = std::make_shared<bool>(false);
    const auto phone = MakePhone("phone", 100, "local", run);
    phone->cloud->ServerWrite(phone->CloudPath(), {{"json", CloudText(200, false, "first")}});
    phone->cloudSave->Initialize();
    Settle();
    ASSERT_EQ(phone->restarts, 1);
    ASSERT_EQ(phone->Local().metaSaveData->sdkUserId, "first");

    for (const bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "forced" : "more play time");
        phone->cloudSave->Dispose();
        Restart(*phone, run);
        phone->cloud->ServerWrite(phone->CloudPath(), {{"json", CloudText(forced ? 10 : 900, forced, "second")}});
        loop.log.warnings.clear();
        phone->cloudSave->Initialize();
        Settle();
        EXPECT_EQ(phone->restarts, 1);
        EXPECT_EQ(phone->Local().metaSaveData->sdkUserId, "first");
        ASSERT_EQ(loop.log.warnings.size(), 1u);
        EXPECT_NE(loop.log.warnings[0].find("already replaced"), std::string::npos) << loop.log.warnings[0];
    }

    // The next start of the game plays it.
    phone->cloudSave->Dispose();
    Restart(*phone, std::make_shared<bool>(false));
    phone->cloudSave->Initialize();
    Settle();
    EXPECT_EQ(phone->restarts, 2);
    EXPECT_EQ(phone->Local().metaSaveData->sdkUserId, "second");
    EXPECT_TRUE(loop.log.errors.empty());
}

// The copy of the local save kept before a cloud copy replaces it gives way only to one with at least its play
// time; one with more, or one that does not read, stays, and the local file goes under the next free number. The
// same bytes are kept once.
TEST_F(CloudSaveControllerTest, AKeptCopyWithMoreProgressIsNeverReplaced) {
    struct Row {
        const char* name;
        std::string kept;
        bool stays;
    };
    const auto recordOf = [this](double seconds) {
        GameSaveData record;
        record.CreateIfNull(now);
        record.metaSaveData->totalPlaytimeSeconds = seconds;
        const files::Bytes bytes = saving::Encode(record);
        return std::string(bytes.begin(), bytes.end());
    };
    const std::vector<Row> rows = {
        {"more play time", recordOf(5000), true},
        {"a copy that does not read", std::string(64, '\0'), true},
        {"less play time", recordOf(50), false},
    };
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto phone = MakePhone("phone" + std::to_string(index++), 100, "local");
        const std::string& kept = row.kept;
        ASSERT_TRUE(phone->files->WriteAtomically("/data/data.before-cloud.save", kept).Ok());
        ASSERT_TRUE(phone->files->WriteAtomically("/data/data.before-cloud.1.save", "an older copy").Ok());
        const std::string before = phone->LocalBytes();
        phone->cloud->ServerWrite(phone->CloudPath(), {{"json", CloudText(200, false, "cloud")}});
        phone->cloudSave->Initialize();
        Settle();

        ASSERT_EQ(phone->restarts, 1);
        EXPECT_EQ(FileText(*phone, "/data/data.before-cloud.save"), row.stays ? kept : before);
        EXPECT_EQ(FileText(*phone, "/data/data.before-cloud.1.save"), "an older copy");
        EXPECT_EQ(phone->files->Exists("/data/data.before-cloud.2.save"), row.stays);
        if (row.stays) EXPECT_EQ(FileText(*phone, "/data/data.before-cloud.2.save"), before);
    }
}

TEST_F(CloudSaveControllerTest, WithoutACloudCopyTheLocalOneIsUploadedAndOfflineTheGameStillSaves) {
    const auto phone = MakePhone("phone", 100, "first");
    phone->cloudSave->Initialize();
    Settle();
    EXPECT_EQ(CloudRecord(*phone).metaSaveData->sdkUserId, "first");

    phone->cloud->SetOffline(true);
    phone->root->metaSaveData->sdkUserId = "offline";
    phone->cloudSave->OnTriggerImmediateSaveToCloud();
    Run(phone->saves->SaveToDisk());
    Settle();
    EXPECT_EQ(phone->Local().metaSaveData->sdkUserId, "offline");
    EXPECT_EQ(CloudRecord(*phone).metaSaveData->sdkUserId, "first");
    EXPECT_TRUE(loop.log.errors.empty());

    // The upload after a failed one comes ten minutes later, as after any other.
    phone->cloud->SetOffline(false);
    loop.Frame(599);
    Settle();
    EXPECT_EQ(CloudRecord(*phone).metaSaveData->sdkUserId, "first");
    loop.Frame(2);
    Settle();
    EXPECT_EQ(CloudRecord(*phone).metaSaveData->sdkUserId, "offline");
}

TEST_F(CloudSaveControllerTest, AnUploadRefusedBecauseThePlayerLeftTheAccountMeanwhileIsOnlyAWarning) {
    const auto phone = MakePhone("phone", 100, "first");
    phone->cloudSave->Initialize();
    Settle();
    phone->cloudSave->OnTriggerImmediateSaveToCloud();
    loop.Frame();  // the upload has asked the cloud and waits for its answer
    phone->cloud->SignOut();
    const std::string before = phone->signIn->UserId().Value();
    Run(phone->signIn->SignInAnonymously());
    ASSERT_NE(phone->signIn->UserId().Value(), before);
    Settle();
    EXPECT_TRUE(loop.log.errors.empty()) << loop.log.errors.front();
    ASSERT_EQ(loop.log.warnings.size(), 1u);
    EXPECT_NE(loop.log.warnings[0].find("left the account"), std::string::npos) << loop.log.warnings[0];
}

TEST_F(CloudSaveControllerTest, TwoDevicesOfOneAccountMeetOnTheCopyWithMorePlayTime) {
    const auto tablet = MakePhone("tablet", 500, "tablet");
    Run(tablet->signIn->SignInWithAuthProvider("games"));
    tablet->cloudSave->Initialize();
    Settle();
    EXPECT_EQ(CloudRecord(*tablet).metaSaveData->sdkUserId, "tablet");

    const auto phone = MakePhone("phone", 20, "phone");
    phone->cloudSave->Initialize();
    Settle();
    EXPECT_EQ(phone->restarts, 0);
    // Signing in to the same account publishes its id, whose copy has more play time.
    Run(phone->signIn->SignInWithAuthProvider("games"));
    Settle();
    EXPECT_EQ(phone->signIn->UserId().Value(), tablet->signIn->UserId().Value());
    EXPECT_EQ(phone->restarts, 1);
    EXPECT_EQ(phone->Local().metaSaveData->sdkUserId, "tablet");
}

}  // namespace
}  // namespace px::game_save

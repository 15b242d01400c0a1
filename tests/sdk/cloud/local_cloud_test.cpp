/*
 * Exercises the file-backed cloud as several devices sharing one database: accounts and sessions,
 * access to documents, listeners, registered functions and tokens. Calls return tasks that finish
 * on later frames, so nearly each step goes through Run or Failure, which step the loop. The
 * Server calls act at once and without a signed-in user's limits, which lets a test prepare data
 * or change it between two frames. Two tests make the database unusable, by damage or by a lock
 * held in a child process, and expect the device to behave as if offline.
 */
#include "sdk/cloud/local_cloud.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "sdk/cloud/local_cloud_fixture.h"

namespace px::cloud {
namespace {

using LocalCloudTest = testing::LocalCloudFixture;

const AuthCredential Games{.providerId = "games", .secret = "secret-of-the-player"};

TEST_F(LocalCloudTest, TwoDevicesOnOneFileShareTheAccountOfACredentialAndItsDocuments) {
    auto phone = Device("phone");
    auto tablet = Device("tablet");
    const AuthUser anonymous = Run(phone->SignInAnonymously());
    EXPECT_TRUE(anonymous.isAnonymous);
    // Linking upgrades the anonymous account in place: the user id stays, so documents stored
    // under it remain within reach.
    const AuthUser linked = Run(phone->LinkWithCredential(Games));
    EXPECT_EQ(linked.userId, anonymous.userId);
    EXPECT_FALSE(linked.isAnonymous);
    EXPECT_EQ(linked.providerIds, std::vector<std::string>{"games"});
    Run(phone->Set(DocumentPath("cloud-saves", linked.userId), {{"playTime", 90}}, false));

    // Opening the shared file gives the tablet no session. Signing in with the credential then
    // leads it to the phone's account instead of creating a second one.
    EXPECT_FALSE(tablet->CurrentUser().has_value());
    EXPECT_EQ(Run(tablet->SignInWithCredential(Games)).userId, linked.userId);
    const DocumentSnapshot save = Run(tablet->Get(DocumentPath("cloud-saves", linked.userId)));
    EXPECT_TRUE(save.exists);
    EXPECT_EQ(save.data, (nlohmann::json{{"playTime", 90}}));

    // Each device keeps its own session across a restart.
    phone.reset();
    phone = Device("phone");
    ASSERT_TRUE(phone->CurrentUser().has_value());
    EXPECT_EQ(phone->CurrentUser()->userId, linked.userId);
    // The sign-out is stored too: a phone opened afresh has no user, while the tablet's session in
    // the same file is untouched.
    phone->SignOut();
    EXPECT_FALSE(Device("phone")->CurrentUser().has_value());
    EXPECT_TRUE(tablet->CurrentUser().has_value());

    // Neither the secret nor anything that shows it in the clear reaches the file.
    EXPECT_EQ(FileBytes().find(Games.secret), std::string::npos);
}

TEST_F(LocalCloudTest, AUserReachesOnlyTheirOwnDocuments) {
    auto mine = Device("mine");
    auto theirs = Device("theirs");
    const std::string me = Run(mine->SignInAnonymously()).userId;
    const std::string them = Run(theirs->SignInAnonymously()).userId;
    ASSERT_NE(me, them);
    Run(mine->Set(DocumentPath("cloud-saves", me), {{"gold", 1}}, false));
    // In both kinds of path the owner's id is the second segment, so a nested message has to be
    // guarded just like a top-level document.
    Run(mine->Set("server-messages/" + me + "/user-server-messages/m1", {{"type", "gift"}}, false));

    for (const std::string& path :
         {DocumentPath("cloud-saves", me), "server-messages/" + me + "/user-server-messages/m1"})
        EXPECT_EQ(Failure(theirs->Get(path)).Code(), CloudErrorCode::PermissionDenied) << path;
    EXPECT_EQ(Failure(theirs->Set(DocumentPath("cloud-saves", me), {{"gold", 0}}, false)).Code(),
              CloudErrorCode::PermissionDenied);
    EXPECT_EQ(Failure(theirs->Delete(DocumentPath("cloud-saves", me))).Code(), CloudErrorCode::PermissionDenied);
    EXPECT_EQ(Failure(theirs->GetCollection("server-messages/" + me + "/user-server-messages")).Code(),
              CloudErrorCode::PermissionDenied);
    // A top-level collection names no owner and would span the documents of several users, so
    // listing it is refused as well.
    EXPECT_EQ(Failure(theirs->GetCollection("cloud-saves")).Code(), CloudErrorCode::PermissionDenied);
    // A path that tries to climb out is not a path at all.
    EXPECT_EQ(Failure(theirs->Get("cloud-saves/" + them + "//" + me)).Code(), CloudErrorCode::Internal);
    // Without a session even the user's own document is refused, with the same code as a
    // stranger's.
    theirs->SignOut();
    EXPECT_EQ(Failure(theirs->Get(DocumentPath("cloud-saves", them))).Code(), CloudErrorCode::PermissionDenied);

    // Still 1 after the refused Set to 0 and the refused Delete, so neither took effect before
    // failing.
    EXPECT_EQ(Run(mine->Get(DocumentPath("cloud-saves", me))).data, (nlohmann::json{{"gold", 1}}));

    // Ids and texts that would be SQL reach the file as plain values.
    const std::string hostile = "x' OR '1'='1'; DROP TABLE documents; --";
    Run(mine->Set("server-messages/" + me + "/user-server-messages/" + hostile, {{"type", hostile}}, false));
    EXPECT_EQ(Run(mine->Get("server-messages/" + me + "/user-server-messages/" + hostile)).data["type"], hostile);
    // Two documents, m1 and the one with the hostile id, show that the table is still there and
    // that the id was stored as one value.
    EXPECT_EQ(Run(mine->GetCollection("server-messages/" + me + "/user-server-messages")).documents.size(), 2u);
    // The owner segment must match the caller's id as a whole. Here it merely begins with a real
    // id, and the quoted condition behind it must not widen the match.
    EXPECT_EQ(Failure(theirs->Get("server-messages/" + me + "' OR '1'='1/user-server-messages/m1")).Code(),
              CloudErrorCode::PermissionDenied);
}

TEST_F(LocalCloudTest, AnswersOnALaterFrameAndCanBeSlowOfflineOrFailing) {
    auto slow = Device("slow", TimeSpan::FromSeconds(1));
    auto task = slow->SignInAnonymously();
    // The test counts on 30 frames of the loop covering less than the one-second delay.
    loop.Frames(30);
    EXPECT_FALSE(task.IsDone());
    const std::string user = Run(std::move(task)).userId;
    slow->SetAnswerDelay({});

    const std::string path = DocumentPath("cloud-saves", user);
    // Without a delay the task is still not done when the call returns; the answer needs a frame
    // to arrive.
    auto write = slow->Set(path, {{"gold", 5}}, false);
    EXPECT_FALSE(write.IsDone());
    Run(std::move(write));

    slow->SetOffline(true);
    const CloudError offline = Failure(slow->Get(path));
    EXPECT_EQ(offline.Code(), CloudErrorCode::Unavailable);
    EXPECT_EQ(offline.what(), std::string(OfflineReadMessage));
    EXPECT_EQ(Failure(slow->Set(path, {{"gold", 0}}, false)).Code(), CloudErrorCode::Unavailable);
    // No such function is registered, yet the answer is Unavailable and not NotFound: being
    // offline is decided before the name is looked up.
    EXPECT_EQ(Failure(slow->Call("anything", {})).Code(), CloudErrorCode::Unavailable);
    EXPECT_EQ(Failure(slow->GetToken()).Code(), CloudErrorCode::Unavailable);
    slow->SetOffline(false);
    slow->SetFailing(true);
    EXPECT_EQ(Failure(slow->Update(path, {{"gold", 0}})).Code(), CloudErrorCode::Internal);
    EXPECT_EQ(Failure(slow->SignInWithCredential(Games)).Code(), CloudErrorCode::Internal);
    // A failed sign-in leaves the session that was there before, so the user does not change.
    EXPECT_EQ(slow->CurrentUser()->userId, user);
    slow->SetFailing(false);
    // The value 5 from the first write shows that neither the offline Set nor the failing Update,
    // both writing 0, reached the document.
    EXPECT_EQ(Run(slow->Get(path)).data, (nlohmann::json{{"gold", 5}}));
}

// Another process holding a write lock over the whole file, as a second program inside a transaction does, until
// it is destroyed.
class LockingProcess {
public:
    // Uses a forked child because POSIX record locks belong to a process and do not conflict
    // within it, so a lock taken here would not stop a device in the same process. One pipe
    // reports back whether the lock is held, the other tells the child when to end. The
    // constructor returns only after that report, so a test cannot open the file before it is
    // locked.
    explicit LockingProcess(const std::filesystem::path& file) {
        int locked[2];
        EXPECT_EQ(::pipe(locked), 0);
        EXPECT_EQ(::pipe(release_), 0);
        child_ = ::fork();
        // The child first closes its copy of the release pipe's write end, or its own read there
        // could never see end of file. It leaves through _exit so that exit handlers and buffered
        // output copied from the parent do not run twice.
        if (child_ == 0) {
            ::close(release_[1]);
            const int fd = ::open(file.c_str(), O_RDWR);
            // Zeroed start and length, counted from SEEK_SET, cover the file from its first byte
            // to its end, however far it grows.
            struct flock lock{};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            // F_SETLK does not wait: if the lock is taken elsewhere it fails at once, the child
            // reports "n" and the check in the parent fails instead of hanging.
            const bool held = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0;
            (void)!::write(locked[1], held ? "y" : "n", 1);
            // The read blocks until the parent closes its end, which keeps the process, and with
            // it the lock, alive.
            char end;
            (void)!::read(release_[0], &end, 1);
            ::_exit(0);
        }
        // Starts as 'n' so that a failed read also fails the check for 'y'.
        char held = 'n';
        EXPECT_EQ(::read(locked[0], &held, 1), 1);
        EXPECT_EQ(held, 'y');
        ::close(locked[0]);
        ::close(locked[1]);
    }
    // Closing the write end comes first, because it is the end of file the child waits for;
    // waiting before that would block forever. After waitpid the child has ended and its lock is
    // released.
    ~LockingProcess() {
        ::close(release_[1]);
        ::waitpid(child_, nullptr, 0);
        ::close(release_[0]);
    }

private:
    int release_[2] = {-1, -1};
    pid_t child_ = -1;
};

// A file the stand-in cannot open as its database is a cloud out of reach: one warning, every call answers as
// offline, and the file is left as it was.
TEST_F(LocalCloudTest, AFileThatCannotBeOpenedIsACloudOutOfReachAndIsLeftAsItIs) {
    const std::filesystem::path file = Folder() / "cloud.db";
    const auto write = [&file](const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; };
    // The device lives only inside this lambda, so its connection is closed before the caller cuts
    // the file.
    const auto ownDatabase = [&] {
        auto device = Device("first");
        Run(device->SignInAnonymously());
    };
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    // The cases range from damaged bytes to things that are no regular file. A pipe without a
    // writer can block whoever opens it, /dev/zero never ends and the link loop resolves to
    // nothing, so these also check that opening a device does not hang.
    const std::vector<Case> cases = {
        {"cut short",
         [&] {
             ownDatabase();
             std::filesystem::resize_file(file, 1000);
         }},
        {"zeroed", [&] { write(std::string(8192, '\0')); }},
        {"random",
         [&] { write("this is not the stand-in's database, only some text of 4 kB" + std::string(4000, 'x')); }},
        {"a folder", [&] { std::filesystem::create_directory(file); }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a link loop", [&] { std::filesystem::create_symlink(file, file); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The entry left by the case before may be a folder, a pipe or a link, which the next one
        // could not simply write over.
        std::filesystem::remove_all(Folder());
        std::filesystem::create_directories(Folder());
        c.make();
        const auto bytes = [&file] {
            std::ifstream in(file, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        // symlink_status looks at the link itself and not at its target. Bytes are compared for
        // regular files alone, since reading the other kinds could block or never finish.
        const bool regular = std::filesystem::symlink_status(file).type() == std::filesystem::file_type::regular;
        const std::string before = regular ? bytes() : std::string();
        // The previous case left its own warning here, which would spoil the count of one below.
        loop.log.warnings.clear();

        const auto phone = Device("phone");
        ASSERT_EQ(loop.log.warnings.size(), 1u);
        EXPECT_NE(loop.log.warnings[0].find("cannot be opened"), std::string::npos) << loop.log.warnings[0];
        EXPECT_NE(loop.log.warnings[0].find("playing without the cloud"), std::string::npos) << loop.log.warnings[0];
        EXPECT_FALSE(phone->CurrentUser().has_value());
        EXPECT_EQ(Failure(phone->SignInAnonymously()).Code(), CloudErrorCode::Unavailable);
        const CloudError read = Failure(phone->Get("cloud-saves/anyone"));
        EXPECT_EQ(read.Code(), CloudErrorCode::Unavailable);
        EXPECT_EQ(read.what(), std::string(OfflineReadMessage));
        EXPECT_EQ(Failure(phone->Call("anything", {})).Code(), CloudErrorCode::Unavailable);
        // ServerGet gives its answer directly and not through a task, so its error leaves the call
        // itself and no frame is needed.
        EXPECT_THROW(phone->ServerGet("cloud-saves/anyone"), CloudError);
        phone->SignOut();
        EXPECT_TRUE(loop.log.errors.empty());
        if (regular) EXPECT_EQ(bytes(), before) << "the file is kept as it was";
    }
}

TEST_F(LocalCloudTest, AFileLockedByAnotherProgramIsACloudOutOfReach) {
    {
        // A working database is made and closed first, so that the lock is the one thing keeping
        // the phone out.
        auto first = Device("first");
        Run(first->SignInAnonymously());
    }
    // Declared before the phone and therefore destroyed after it, so the lock stands for the
    // phone's whole life.
    const LockingProcess other(Folder() / "cloud.db");
    const auto phone = Device("phone");
    ASSERT_EQ(loop.log.warnings.size(), 1u);
    EXPECT_NE(loop.log.warnings[0].find("locked"), std::string::npos) << loop.log.warnings[0];
    EXPECT_EQ(Failure(phone->Get("cloud-saves/anyone")).Code(), CloudErrorCode::Unavailable);
}

TEST_F(LocalCloudTest, WritesMergeUpdateOnlyExistingDocumentsAndApplyArrayUnionAndRemove) {
    auto device = Device("device");
    const std::string user = Run(device->SignInAnonymously()).userId;
    const std::string path = DocumentPath("fcm-data", user);

    // Update needs an existing document: it fails with NotFound, and the read after it shows that
    // it did not create one on the way.
    EXPECT_EQ(Failure(device->Update(path, {{"tokens", field_value::ArrayUnion({"a"})}})).Code(),
              CloudErrorCode::NotFound);
    EXPECT_FALSE(Run(device->Get(path)).exists);
    // A merging Set does create the document, and a union into a field that is not there yet
    // starts from an empty list, giving ["a"].
    Run(device->Set(path, {{"tokens", field_value::ArrayUnion({"a"})}, {"keep", true}}, true));
    // The union of ["a"] with a and b gives ["a", "b"], without a second a. Removing from the
    // absent disallowedTypes leaves an empty array, not a missing field.
    Run(device->Update(
        path, {{"tokens", field_value::ArrayUnion({"a", "b"})}, {"disallowedTypes", field_value::ArrayRemove({"x"})}}));
    EXPECT_EQ(Run(device->Get(path)).data,
              (nlohmann::json{{"tokens", {"a", "b"}}, {"keep", true}, {"disallowedTypes", nlohmann::json::array()}}));
    // Taking a out of ["a", "b"] leaves ["b"]. The merging Set that follows adds other and keeps
    // the remaining fields.
    Run(device->Update(path, {{"tokens", field_value::ArrayRemove({"a"})}}));
    Run(device->Set(path, {{"other", 1}}, true));
    EXPECT_EQ(Run(device->Get(path)).data,
              (nlohmann::json{
                  {"tokens", {"b"}}, {"keep", true}, {"disallowedTypes", nlohmann::json::array()}, {"other", 1}}));
    // Without merging, the new data replaces the document, so tokens, keep and disallowedTypes
    // disappear.
    Run(device->Set(path, {{"other", 2}}, false));
    EXPECT_EQ(Run(device->Get(path)).data, (nlohmann::json{{"other", 2}}));
}

TEST_F(LocalCloudTest, AListenerFirstReportsEveryDocumentAsAddedThenEachChangeAlsoFromAnotherDevice) {
    auto phone = Device("phone");
    auto tablet = Device("tablet");
    const std::string user = Run(phone->SignInWithCredential(Games)).userId;
    Run(tablet->SignInWithCredential(Games));
    const std::string inbox = "server-messages/" + user + "/user-server-messages";
    // Both messages are stored before the listener starts, so its first snapshot has to carry them
    // as added.
    phone->ServerWrite(inbox + "/m1", {{"type", "gift"}});
    phone->ServerWrite(inbox + "/m2", {{"type", "gems"}});

    std::vector<std::vector<std::string>> seen;
    auto listening = phone->ListenCollection(
        inbox,
        [&seen](const QuerySnapshot& snapshot) {
            std::vector<std::string> changes;
            for (const auto& change : snapshot.changes) {
                // Indexed by the numeric value of the change type, so the names must stay in the
                // order of that enum.
                static constexpr const char* Names[] = {"added ", "modified ", "removed "};
                changes.push_back(Names[static_cast<int>(change.type)] + change.document.id);
            }
            seen.push_back(changes);
        },
        [](std::exception_ptr) { FAIL() << "the listener failed"; });
    // The callback is not run from inside ListenCollection; the first snapshot arrives while
    // frames are stepped.
    EXPECT_TRUE(seen.empty());
    loop.Frames(2);
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0], (std::vector<std::string>{"added m1", "added m2"}));

    loop.Frames(5);
    EXPECT_EQ(seen.size(), 1U) << "nothing changed, nothing is reported";
    // Written between two frames by the other device's connection, so that one snapshot holds all three.
    tablet->ServerWrite(inbox + "/m1", {{"claimed", true}}, true);
    tablet->ServerDelete(inbox + "/m2");
    tablet->ServerWrite(inbox + "/m3", {{"type", "gift"}});
    loop.Frames(2);
    ASSERT_EQ(seen.size(), 2U);
    // The order is not that of the writes: m2 was deleted before m3 was written, yet its removal
    // comes last. The merging write to m1 counts as a modification.
    EXPECT_EQ(seen[1], (std::vector<std::string>{"modified m1", "added m3", "removed m2"}));

    listening.Dispose();
    tablet->ServerWrite(inbox + "/m4", {{"type", "gift"}});
    // Frames pass after the write of m4, so an unchanged count shows that disposing ended the
    // reports.
    loop.Frames(3);
    EXPECT_EQ(seen.size(), 2U);

    int documentSnapshots = 0;
    bool existed = true;
    // A document that does not exist still gives a first snapshot. The flag starts as true, so
    // only the callback can have made it false.
    auto document = phone->ListenDocument(DocumentPath("server-inventories", user),
                                          [&](const DocumentSnapshot& snapshot) {
                                              ++documentSnapshots;
                                              existed = snapshot.exists;
                                          },
                                          {});
    loop.Frames(2);
    EXPECT_EQ(documentSnapshots, 1);
    EXPECT_FALSE(existed);

    std::exception_ptr denied;
    // A refused listener does not throw from the call that starts it; the refusal reaches the
    // error callback within the next frames.
    auto other = phone->ListenCollection(
        "server-messages/someone-else/user-server-messages",
        [](const QuerySnapshot&) { FAIL() << "reached another user"; },
        [&denied](std::exception_ptr error) { denied = error; });
    loop.Frames(2);
    EXPECT_TRUE(denied);
}

TEST_F(LocalCloudTest, LinkingATakenCredentialCollidesAndADeletedAccountIsGoneForGood) {
    auto phone = Device("phone");
    auto tablet = Device("tablet");
    const std::string owner = Run(phone->SignInWithCredential(Games)).userId;
    Run(tablet->SignInAnonymously());
    // The credential already belongs to the phone's account, so linking fails and the tablet keeps
    // its anonymous user.
    EXPECT_THROW(Run(tablet->LinkWithCredential(Games)), AccountLinkError);
    EXPECT_TRUE(tablet->CurrentUser()->isAnonymous);

    Run(phone->Unlink("games"));
    EXPECT_TRUE(phone->CurrentUser()->providerIds.empty());
    EXPECT_EQ(Failure(phone->Unlink("games")).Code(), CloudErrorCode::NotFound);
    // Deletion ends the session both in the open device and in the file, as the reopened phone
    // shows.
    Run(phone->DeleteUser());
    EXPECT_FALSE(phone->CurrentUser().has_value());
    EXPECT_FALSE(Device("phone")->CurrentUser().has_value());
    // The same credential now opens an account with a new id; the deleted one does not come back.
    EXPECT_NE(Run(phone->SignInWithCredential(Games)).userId, owner);
}

TEST_F(LocalCloudTest, CallsRegisteredFunctionsWithTheCallersIdAndGivesEachDeviceItsOwnToken) {
    auto phone = Device("phone");
    const std::string user = Run(phone->SignInAnonymously()).userId;
    // The function learns who calls from the context, not from the data, which arrives as the
    // caller sent it.
    phone->RegisterFunction("echo", [](LocalCloud::FunctionContext& context, const nlohmann::json& data) {
        return nlohmann::json{{"user", context.userId}, {"got", data}};
    });
    // The return type is spelled out because a lambda that only throws would otherwise be deduced
    // to return void.
    phone->RegisterFunction("broken", [](LocalCloud::FunctionContext&, const nlohmann::json&) -> nlohmann::json {
        throw std::runtime_error("no luck");
    });
    EXPECT_EQ(Run(phone->Call("echo", {{"a", 1}})), (nlohmann::json{{"user", user}, {"got", {{"a", 1}}}}));
    EXPECT_EQ(Failure(phone->Call("missing", {})).Code(), CloudErrorCode::NotFound);
    // An ordinary exception inside a function reaches the caller as a CloudError with its text
    // kept.
    const CloudError broken = Failure(phone->Call("broken", {}));
    EXPECT_STREQ(broken.what(), "no luck");

    const std::string token = Run(phone->GetToken());
    // The token outlasts the device object: opening the phone again gives the same one, while
    // another id gets its own.
    EXPECT_EQ(Run(Device("phone")->GetToken()), token);
    EXPECT_NE(Run(Device("tablet")->GetToken()), token);
    EXPECT_EQ(FileBytes().find(token), std::string::npos);
}

}  // namespace
}  // namespace px::cloud

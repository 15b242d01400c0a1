/*
 * Drives the sign-in, id-migration and id-update services against a local cloud and checks what
 * they leave on the server and in the preferences. The first two tests launch services over the
 * same phone, games platform and in-memory files, so a second launch meets the session and the
 * stored id that came before it. Sign-in calls are run to their end, but a migration record is
 * written on later frames and is read only after the loop has moved on. A launch's migration
 * service is disposed before the next launch takes over.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/cloud/games_sign_in_service.h"
#include "common/cloud/user_id_migration_service.h"
#include "common/cloud/user_id_update_service.h"
#include "engine/files/memory_file_system.h"
#include "sdk/analytics/analytics_sdk.h"
#include "sdk/cloud/local_cloud_fixture.h"
#include "sdk/crash_reports/crash_reporter.h"

namespace px::sign_in {
namespace {

class UserIdServicesTest : public cloud::testing::LocalCloudFixture {
protected:
    // One start of the game on the phone: a sign-in service and a migration service over the same preferences.
    struct Start {
        std::shared_ptr<GamesSignInService> signIn;
        std::shared_ptr<UserIdMigrationService> migration;
    };
    Start Launch() {
        Start start;
        start.signIn = std::make_shared<GamesSignInService>(phone, phone, games);
        // The Preferences object is new at each launch and shares only the file, so what the
        // service knows of an earlier start must have been saved there.
        start.migration = std::make_shared<UserIdMigrationService>(phone, start.signIn,
                                                                   std::make_shared<Preferences>(files, "prefs.json"));
        start.migration->Initialize();
        return start;
    }
    // Reads through a new Preferences object, so an id shows up only once the service has saved
    // it, not when it is merely set in memory.
    std::string Remembered() const {
        return Preferences(files, "prefs.json").GetString(UserIdMigrationService::UserMigrationSavedIdKey);
    }
    cloud::DocumentSnapshot Record(const std::string& userId) {
        return phone->ServerGet(cloud::DocumentPath("user-id-migrations", userId));
    }

    std::shared_ptr<files::MemoryFileSystem> files = std::make_shared<files::MemoryFileSystem>();
    std::shared_ptr<cloud::LocalGamesPlatform> games = std::make_shared<cloud::LocalGamesPlatform>();
    std::shared_ptr<cloud::LocalCloud> phone = Device("phone");
};

TEST_F(UserIdServicesTest, EachChangeOfAccountWritesOneRecordUnderTheNewIdAlsoAcrossARestart) {
    auto first = Launch();
    Run(first.signIn->SignInAnonymously());
    const std::string anonymous = first.signIn->UserId().Value();
    EXPECT_EQ(Remembered(), anonymous);
    // A first id has no predecessor: it is remembered, but there is no change to record.
    EXPECT_FALSE(Record(anonymous).exists);

    Run(first.signIn->SignInWithAuthProvider("games"));
    const std::string account = first.signIn->UserId().Value();
    loop.Frames(3);
    EXPECT_EQ(Record(account).data, (nlohmann::json{{"previousUserId", anonymous}}));
    EXPECT_EQ(Remembered(), account);

    // Signing out also ends in a different user id, so it counts as a change: the record under the
    // fresh id names the account as the previous one.
    Run(first.signIn->SignOutFromAuthProvider());
    const std::string fresh = first.signIn->UserId().Value();
    loop.Frames(3);
    EXPECT_EQ(Record(fresh).data, (nlohmann::json{{"previousUserId", account}}));
    first.migration->Dispose();

    // Another device signed the phone's session in to the account meanwhile: the restart writes at once.
    phone->SignOut();
    // The migration service is already disposed here, so the remembered id stays at the fresh one
    // while the phone's session moves to the account.
    Run(phone->SignInWithCredential({.providerId = "games", .secret = "local-player"}));
    // The first sign-in already left a record under this id, naming the anonymous user. With it
    // gone, the check below can pass only through a new write.
    phone->ServerDelete(cloud::DocumentPath("user-id-migrations", account));
    auto second = Launch();
    loop.Frames(3);
    EXPECT_EQ(Record(account).data, (nlohmann::json{{"previousUserId", fresh}}));
    second.migration->Dispose();
}

TEST_F(UserIdServicesTest, AFailedRecordIsWrittenAtTheNextStart) {
    auto first = Launch();
    Run(first.signIn->SignInAnonymously());
    const std::string anonymous = first.signIn->UserId().Value();
    Run(first.signIn->SignInWithAuthProvider("games"));
    const std::string account = first.signIn->UserId().Value();
    // The record's write answers on a later frame; the cloud fails before it.
    phone->SetFailing(true);
    loop.Frames(3);
    phone->SetFailing(false);
    EXPECT_FALSE(Record(account).exists);
    // The remembered id moves on only when the record has been written. As it still names the
    // anonymous user, the next start can see the difference and write the record then.
    EXPECT_EQ(Remembered(), anonymous);
    EXPECT_FALSE(loop.log.errors.empty()) << "the failed write is logged";
    first.migration->Dispose();

    auto second = Launch();
    loop.Frames(3);
    EXPECT_EQ(Record(account).data, (nlohmann::json{{"previousUserId", anonymous}}));
    EXPECT_EQ(Remembered(), account);
    second.migration->Dispose();
}

TEST_F(UserIdServicesTest, TheUpdateServiceFollowsTheUserIdFromConstructionOn) {
    auto signIn = std::make_shared<GamesSignInService>(phone, phone, games);
    Run(signIn->SignInAnonymously());
    auto userId = std::make_shared<rx::Property<std::string>>(std::string());
    auto crashReporter = std::make_shared<crash_reports::LocalCrashReporter>();
    auto analytics = std::make_shared<analytics::LocalAnalyticsSdk>();
    UserIdUpdateService update(userId, signIn, crashReporter, analytics);
    // The constructor alone fills the property; the crash reporter gets its id only after
    // Initialize, with the next change of account.
    EXPECT_EQ(userId->Value(), signIn->UserId().Value());
    EXPECT_EQ(crashReporter->UserId(), "");

    update.Initialize();
    Run(signIn->SignInWithAuthProvider("games"));
    EXPECT_EQ(userId->Value(), signIn->UserId().Value());
    EXPECT_EQ(crashReporter->UserId(), signIn->UserId().Value());
    update.Dispose();
    Run(signIn->SignOutFromAuthProvider());
    // The sign-out gave the service a new id, while the property keeps the account's: after
    // Dispose the update service no longer follows.
    EXPECT_NE(userId->Value(), signIn->UserId().Value());
}

}  // namespace
}  // namespace px::sign_in

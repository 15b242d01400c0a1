/*
 * Checks the rules of the sign-in service for anonymous users, provider accounts, signing out and
 * deletion, over a local cloud and a games platform whose answer each test sets. Some misuse is
 * refused by an exception from the call itself, other failures arrive through the returned task,
 * and the tests keep the two apart. Most of them use the games service, where a provider sign-in
 * leads to another user id; a small subclass at the end covers credentials that link to the
 * anonymous user and so keep its id.
 */
#include "common/cloud/sign_in_service.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "common/cloud/games_sign_in_service.h"
#include "common/cloud/sign_in_errors.h"
#include "sdk/cloud/local_cloud_fixture.h"

namespace px::sign_in {
namespace {

using cloud::GamesSignInStatus;

class SignInServiceTest : public cloud::testing::LocalCloudFixture {
protected:
    std::shared_ptr<GamesSignInService> Service(const std::shared_ptr<cloud::LocalCloud>& device) {
        // The device serves as both of the cloud parts the service asks for. The games platform is
        // the same for every service in a test, so services on different devices meet the same
        // player.
        return std::make_shared<GamesSignInService>(device, device, games);
    }
    // Runs the task to its end and returns the message it failed with. An exception thrown while
    // the task is still being created never gets here, which is why such calls are tested with
    // EXPECT_THROW or a try block.
    std::string ErrorOf(tasks::Task<> task) {
        try {
            Run(std::move(task));
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no error";
    }

    std::shared_ptr<cloud::LocalGamesPlatform> games = std::make_shared<cloud::LocalGamesPlatform>();
    std::shared_ptr<cloud::LocalCloud> phone = Device("phone");
};

TEST_F(SignInServiceTest, AutomaticSignInFallsBackToAnonymousOnlyWhenNobodyIsSignedIn) {
    games->Configure().status = GamesSignInStatus::Canceled;
    auto service = Service(phone);
    // Before any sign-in the id is empty and the user already counts as anonymous, so an anonymous
    // state alone does not prove that somebody is signed in.
    EXPECT_EQ(service->UserId().Value(), "");
    EXPECT_TRUE(service->IsAnonymousUser().Value());

    Run(service->SignInAutomatically());
    const std::string anonymous = service->UserId().Value();
    EXPECT_FALSE(anonymous.empty());
    EXPECT_TRUE(service->IsAnonymousUser().Value());
    // The provider's failure is only logged here, because the anonymous sign-in that followed
    // succeeded.
    ASSERT_EQ(loop.log.errors.size(), 1U);
    EXPECT_NE(loop.log.errors[0].find("Failed to automatically sign in with default auth provider: Games "
                                      "sign-in failed with status: Canceled"),
              std::string::npos);

    // An anonymous user is kept when the provider fails again.
    EXPECT_EQ(ErrorOf(service->SignInAutomatically()),
              "SignInService.SignInAutomatically: Failed to sign in with default auth provider and anonymous sign-in "
              "is not allowed.");
    // The fallback is open only while nobody is signed in. A second anonymous sign-in would have
    // replaced this user, and with it the id that the player's data belongs to.
    EXPECT_EQ(service->UserId().Value(), anonymous);

    // Once the provider answers, the anonymous user becomes the provider's account.
    games->Configure().status = GamesSignInStatus::Success;
    Run(service->SignInAutomatically());
    // The games account has an id of its own; the anonymous id is not carried over to it.
    EXPECT_NE(service->UserId().Value(), anonymous);
    EXPECT_FALSE(service->IsAnonymousUser().Value());

    // A valid provider account is kept without asking the provider.
    const std::string account = service->UserId().Value();
    // A second device object with the same id stands for a restart: the stored user is there
    // before any sign-in has run.
    auto restarted = Service(Device("phone"));
    EXPECT_EQ(restarted->UserId().Value(), account);
    // If the provider were asked now it would fail, and with a user already signed in that failure
    // would reach the caller. The run ending normally shows that it was not asked.
    games->Configure().status = GamesSignInStatus::InternalError;
    Run(restarted->SignInAutomatically());
    EXPECT_EQ(restarted->UserId().Value(), account);
}

TEST_F(SignInServiceTest, AProviderSignInReachesTheSameAccountFromAnyDevice) {
    auto first = Service(phone);
    Run(first->SignInAnonymously());
    Run(first->SignInWithAuthProvider("games"));
    EXPECT_FALSE(first->IsAnonymousUser().Value());
    EXPECT_TRUE(games->IsActivated());

    auto second = Service(Device("tablet"));
    // The tablet has no user yet, so it goes through the games platform and arrives at the account
    // that the phone created.
    Run(second->SignInAutomatically());
    EXPECT_EQ(second->UserId().Value(), first->UserId().Value());

    // A user who already has a provider is refused by the call itself, before there is a task to
    // wait for.
    EXPECT_THROW((void)first->SignInWithAuthProvider("games"), InvalidOperationError);
}

TEST_F(SignInServiceTest, AnUnsupportedProviderFailsBeforeTheCloudIsAsked) {
    auto service = Service(phone);
    try {
        (void)service->SignInWithAuthProvider("elsewhere");
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Auth provider elsewhere is not supported.");
    }
    // The same message comes by another way: the public method throws at once, the internal one
    // returns a task that fails.
    EXPECT_EQ(ErrorOf(service->SignInWithAuthProviderInternal("elsewhere")),
              "Auth provider elsewhere is not supported.");
    // Neither the games platform nor the cloud was touched, so the name was checked before
    // anything else happened.
    EXPECT_FALSE(games->IsActivated());
    EXPECT_FALSE(phone->CurrentUser().has_value());
}

TEST_F(SignInServiceTest, AFailedProviderSignInReportsTheFailureAndKeepsTheAnonymousUser) {
    auto service = Service(phone);
    Run(service->SignInAnonymously());
    const std::string anonymous = service->UserId().Value();

    games->Configure().status = GamesSignInStatus::Canceled;
    EXPECT_EQ(ErrorOf(service->SignInWithAuthProvider("games")), "Games sign-in failed with status: Canceled");
    games->Configure().status = GamesSignInStatus::Success;
    // Now the games platform agrees and the cloud refuses, so the failure comes one step later
    // than in the case before.
    phone->SetFailing(true);
    EXPECT_EQ(ErrorOf(service->SignInWithAuthProvider("games")), "The local cloud was told to fail.");
    phone->SetFailing(false);

    EXPECT_EQ(service->UserId().Value(), anonymous);
    EXPECT_TRUE(service->IsAnonymousUser().Value());
    // The service and the cloud each know the current user, and after the failures both must still
    // name the same anonymous one.
    ASSERT_TRUE(phone->CurrentUser().has_value());
    EXPECT_EQ(phone->CurrentUser()->userId, anonymous);
}

TEST_F(SignInServiceTest, SigningOutEndsOnANewAnonymousUserAndNeedsAProviderUser) {
    auto service = Service(phone);
    // With nobody signed in the call is refused just as it is for an anonymous user further down,
    // and with the same exception type.
    EXPECT_THROW((void)service->SignOutFromAuthProvider(), InvalidOperationError);
    Run(service->SignInAnonymously());
    // Unlike signing out, this refusal comes through the task, so ErrorOf can catch it.
    EXPECT_EQ(ErrorOf(service->SignInAnonymously()), "Already signed in. Cannot sign in anonymously again.");
    try {
        (void)service->SignOutFromAuthProvider();
        FAIL() << "no error";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Cannot sign out, if user is anonymous!");
    }
    Run(service->SignInWithAuthProvider("games"));
    const std::string account = service->UserId().Value();
    Run(service->SignOutFromAuthProvider());
    EXPECT_NE(service->UserId().Value(), account);
    EXPECT_TRUE(service->IsAnonymousUser().Value());
}

TEST_F(SignInServiceTest, DeletingAnAccountRemovesItsCloudSaveAndEndsOnANewAnonymousUser) {
    auto service = Service(phone);
    // The two refusals come in the order of the player's state: first nobody is signed in, then
    // the user is anonymous. Only a provider user gets as far as the deletion.
    EXPECT_EQ(ErrorOf(service->DeleteUser()), "Cannot unlink account that is not signed in!");
    Run(service->SignInAnonymously());
    EXPECT_EQ(ErrorOf(service->DeleteUser()), "Cannot delete anonymous user!");
    Run(service->SignInWithAuthProvider("games"));
    const std::string account = service->UserId().Value();
    const std::string save = cloud::DocumentPath("cloud-saves", account);
    phone->ServerWrite(save, {{"playTime", 10}});
    // A second player's save shows that the deletion removes the one document of the account and
    // not the whole collection.
    phone->ServerWrite(cloud::DocumentPath("cloud-saves", "someone-else"), {{"playTime", 20}});

    Run(service->DeleteUser());
    EXPECT_FALSE(phone->ServerGet(save).exists);
    EXPECT_TRUE(phone->ServerGet(cloud::DocumentPath("cloud-saves", "someone-else")).exists);
    EXPECT_TRUE(service->IsAnonymousUser().Value());
    EXPECT_NE(service->UserId().Value(), account);

    // The deleted account is gone: the games account now signs in to a new one.
    Run(service->SignInWithAuthProvider("games"));
    EXPECT_NE(service->UserId().Value(), account);
}

// A provider whose credential links to the anonymous account, and whose re-authentication can be refused.
class LinkingSignInService final : public SignInService {
public:
    using SignInService::SignInService;
    const std::set<std::string, std::less<>>& SupportedAuthProviders() const override { return providers; }
    tasks::Task<> SignInWithAuthProviderInternal(std::string) override {
        // The final true asks for the credential to be linked to the current anonymous user, which
        // is how that user's id survives the sign-in.
        return SignInWithCredentials({.providerId = "games", .secret = secret}, true);
    }

    std::set<std::string, std::less<>> providers{"games"};
    // Every instance starts with the same secret, so services on two devices present one and the
    // same credential. That is what makes the second one collide.
    std::string secret = "player-key";
    bool reauthenticates = true;
    int linkCollisions = 0;

protected:
    tasks::Task<> SignInAutomaticallyWithDefaultAuthProvider() override { return SignInWithAuthProviderInternal({}); }
    tasks::Task<> HandleLinkException(std::exception_ptr) override {
        ++linkCollisions;
        // Completing without an error lets the sign-in continue to the account that already owns
        // the credential; the collision is only counted.
        return tasks::Task<>::Completed();
    }
    tasks::Task<bool> ReauthenticateNonAnonymousUser() override {
        // The answer is ready at once and is read from the field at the time of the call, so a
        // test can switch it after signing in.
        return tasks::Task<bool>::FromResult(reauthenticates);
    }
};

TEST_F(SignInServiceTest, LinkingKeepsTheAnonymousIdAndACollisionSignsInToTheOtherAccount) {
    auto owner = std::make_shared<LinkingSignInService>(phone, phone);
    Run(owner->SignInAnonymously());
    const std::string anonymous = owner->UserId().Value();
    Run(owner->SignInWithAuthProvider("games"));
    // Linking adds the provider to the existing user: the id stays and only the anonymous state
    // ends.
    EXPECT_EQ(owner->UserId().Value(), anonymous);
    EXPECT_FALSE(owner->IsAnonymousUser().Value());

    auto tablet = Device("tablet");
    auto other = std::make_shared<LinkingSignInService>(tablet, tablet);
    Run(other->SignInAnonymously());
    Run(other->SignInWithAuthProvider("games"));
    EXPECT_EQ(other->linkCollisions, 1);
    // The tablet's own anonymous user could not be linked, as the credential belongs to the
    // phone's user, so the tablet ends on that user's id.
    EXPECT_EQ(other->UserId().Value(), anonymous);
}

TEST_F(SignInServiceTest, ARefusedReauthenticationDeletesNothing) {
    auto service = std::make_shared<LinkingSignInService>(phone, phone);
    Run(service->SignInAnonymously());
    Run(service->SignInWithAuthProvider("games"));
    const std::string account = service->UserId().Value();
    phone->ServerWrite(cloud::DocumentPath("cloud-saves", account), {{"playTime", 10}});

    // Changed only after the sign-in, so that the refusal meets an account that has both a
    // provider and a save to lose.
    service->reauthenticates = false;
    EXPECT_EQ(ErrorOf(service->DeleteUser()), "Re-authentication failed; the account was not deleted.");
    EXPECT_TRUE(phone->ServerGet(cloud::DocumentPath("cloud-saves", account)).exists);
    // The provider is still attached, so the refusal came before the account was unlinked as well
    // as before the save was removed.
    EXPECT_EQ(phone->CurrentUser()->providerIds, std::vector<std::string>{"games"});
    EXPECT_EQ(service->UserId().Value(), account);
}

}  // namespace
}  // namespace px::sign_in

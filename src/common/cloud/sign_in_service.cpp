/*
 * Moves the player between no user, an anonymous user and a provider user, and publishes the
 * outcome through userId_ and isAnonymousUser_. auth_ holds the real state; the two properties are
 * copies that change only in SetUserIdAndIsAnonymous. The public calls start their work in scope_,
 * which the destructor cancels, and leave provider-specific steps to virtual hooks. Sign-out and
 * deletion both end in an anonymous sign-in, which needs auth_ to have no current user.
 */
#include "common/cloud/sign_in_service.h"

#include <utility>

#include <fmt/format.h>

#include "common/cloud/sign_in_errors.h"
#include "core/log/log.h"
#include "core/tasks/cancellation.h"
#include "sdk/cloud/cloud_error.h"

namespace px::sign_in {

namespace {

// The first account-link error inside a combined error, searched depth first.
std::exception_ptr FirstLinkError(const std::exception_ptr& error) {
    try {
        // Rethrowing is how the type behind an exception_ptr is found. For a combined error
        // holding [X, combined [L1], L2] the answer is L1; an error that is neither a link error
        // nor a combined one gives null.
        std::rethrow_exception(error);
    } catch (const cloud::AccountLinkError&) {
        return error;
    } catch (const AggregateError& combined) {
        for (const auto& inner : combined.Inner())
            if (auto found = FirstLinkError(inner)) return found;
    } catch (...) {
    }
    return nullptr;
}

}  // namespace

// Flattens nested errors into one line: a combined error "A" with inner "x" and "y" gives "A (x)
// (y)", and a SignInError "S" around "x" gives "S (x)". The std::exception handler comes after the
// specific ones, or it would take their errors and drop the inner text.
std::string Describe(const std::exception_ptr& error) {
    if (!error) return "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const AggregateError& combined) {
        std::string text = combined.what();
        for (const auto& inner : combined.Inner()) text += " (" + Describe(inner) + ")";
        return text;
    } catch (const SignInError& failure) {
        return failure.Inner() ? fmt::format("{} ({})", failure.what(), Describe(failure.Inner())) : failure.what();
    } catch (const InvalidOperationError& failure) {
        return failure.Inner() ? fmt::format("{} ({})", failure.what(), Describe(failure.Inner())) : failure.what();
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "unknown error";
    }
}

SignInService::SignInService(std::shared_ptr<cloud::IAuthentication> auth,
                             std::shared_ptr<cloud::IDocumentStore> documents)
    : userId_(std::string()), auth_(std::move(auth)), documents_(std::move(documents)), isAnonymousUser_(true) {
    // Takes over a user that auth_ already has; without one the id stays "" and the flag true.
    // auth_ must not be null.
    if (const auto user = auth_->CurrentUser()) SetUserIdAndIsAnonymous(*user);
    DebugLogWithUser("SignInService.Constructor | ");
}

SignInService::~SignInService() {
    // Runs before the members are destroyed, so waiting operations are cancelled while auth_ and
    // documents_ still exist.
    scope_.Cancel();
}

void SignInService::SetUserIdAndIsAnonymous(const cloud::AuthUser& user) {
    userId_.Set(user.userId);
    isAnonymousUser_.Set(user.isAnonymous);
}

void SignInService::DebugLog(std::string_view text) const {
    if (EnableDebugLogging) log::Info("{}", text);
}

void SignInService::DebugLogWithUser(std::string_view text) const {
    if (EnableDebugLogging)
        log::Info("{}UserId: {}, IsAnonymous: {}", text, userId_.Value(), isAnonymousUser_.Value() ? "True" : "False");
}

tasks::Task<bool> SignInService::IsCurrentSignInStillValid() {
    // Compares ids only. RunSignInAutomatically has just copied the current id, so this default
    // normally agrees; an override that returns false sends the flow on to the default provider.
    const auto user = auth_->CurrentUser();
    return tasks::Task<bool>::FromResult(user.has_value() && user->userId == userId_.Value());
}

tasks::Task<bool> SignInService::ReauthenticateNonAnonymousUser() {
    // The default asks for nothing; an override that returns false stops RunDeleteUser before
    // anything is deleted.
    return tasks::Task<bool>::FromResult(true);
}

tasks::Task<> SignInService::SignInAutomatically() {
    return scope_.Start(&SignInService::RunSignInAutomatically, this);
}

tasks::Task<> SignInService::RunSignInAutomatically() {
    DebugLog("SignInService.SignInAutomatically");
    const auto user = auth_->CurrentUser();
    if (user) SetUserIdAndIsAnonymous(*user);
    if (user && !user->isAnonymous && co_await IsCurrentSignInStillValid()) {
        DebugLogWithUser("SignInService.SignInAutomatically - Non Anon User already signed in. ");
        co_return;
    }
    // Read before the provider is tried, since the attempt may change the current user. Only a
    // start with nobody signed in allows the fallback; an existing user, anonymous or not, is not
    // replaced by a new anonymous one.
    const bool anonymousFallbackAllowed = !auth_->CurrentUser().has_value();
    std::exception_ptr defaultError;
    try {
        co_await SignInAutomaticallyWithDefaultAuthProvider();
    } catch (const tasks::CancelledError&) {
        // Cancellation ends the flow; treated as a failure it would lead on to an anonymous
        // sign-in.
        throw;
    } catch (...) {
        // Kept for later, since co_await is not allowed inside a handler and the fallback must
        // await.
        defaultError = std::current_exception();
    }
    if (!defaultError) {
        if (const auto current = auth_->CurrentUser()) SetUserIdAndIsAnonymous(*current);
        DebugLogWithUser("SignInService.SignInAutomatically - Successfully signed in with default auth provider. ");
        co_return;
    }
    log::Error("Failed to automatically sign in with default auth provider: {}, trying automatic anonymous sign in.",
               Describe(defaultError));
    if (!anonymousFallbackAllowed) {
        throw SignInError(
            "SignInService.SignInAutomatically: Failed to sign in with default auth provider and anonymous sign-in is "
            "not allowed.",
            defaultError);
    }
    std::exception_ptr anonymousError;
    try {
        co_await RunSignInAnonymously();
    } catch (const tasks::CancelledError&) {
        throw;
    } catch (...) {
        anonymousError = std::current_exception();
    }
    // Carries both failures, the provider's first, so Describe can show why each attempt failed.
    if (anonymousError) throw AggregateError("Failed to sign in automatically.", {defaultError, anonymousError});
    DebugLogWithUser("SignInService.SignInAutomatically - Signed in with anon as a fallback. ");
}

tasks::Task<> SignInService::SignInWithAuthProvider(std::string providerId) {
    // This is a plain function, not a coroutine, so both checks throw to the caller before a task
    // exists. An anonymous user passes the second one.
    if (!SupportedAuthProviders().contains(providerId))
        throw std::invalid_argument("Auth provider " + providerId + " is not supported.");
    if (const auto user = auth_->CurrentUser(); user && !user->isAnonymous)
        throw InvalidOperationError("Already signed in non anonymously. Cannot sign in with another provider.");
    return scope_.Start(&SignInService::SignInWithAuthProviderInternal, this, std::move(providerId));
}

tasks::Task<> SignInService::SignInWithCredentials(cloud::AuthCredential credential, bool tryLinkForCurrentUser) {
    const auto user = auth_->CurrentUser();
    if (user && !user->isAnonymous) throw SignInError("User is already signed in with a non anonymous account!");
    if (user && tryLinkForCurrentUser) {
        std::exception_ptr linkError;
        try {
            SetUserIdAndIsAnonymous(co_await auth_->LinkWithCredential(credential));
        } catch (const tasks::CancelledError&) {
            throw;
        } catch (...) {
            linkError = std::current_exception();
        }
        if (!linkError) {
            DebugLogWithUser("SignInService.SignInWithCredentials LinkWithCredentialAsync success - ");
            co_return;
        }
        // Sorts the failure into three kinds: a direct link error, a combined one that may hold a
        // link error, and anything else, which is thrown wrapped in a SignInError.
        bool isLinkError = false;
        bool isCombined = false;
        try {
            std::rethrow_exception(linkError);
        } catch (const cloud::AccountLinkError&) {
            isLinkError = true;
        } catch (const AggregateError&) {
            isCombined = true;
        } catch (...) {
        }
        if (isCombined) {
            // A combined [network error, link error] hands only the link error to
            // HandleLinkException, and the flow ends when that hook is done. A combined [network
            // error] has nothing to hand over and is thrown inside a SignInError.
            const auto inner = FirstLinkError(linkError);
            if (!inner) {
                throw SignInError(
                    "SignInService.SignInWithCredentials: AggregateException with no AccountLinkException", linkError);
            }
            co_await HandleLinkException(inner);
            co_return;
        }
        if (!isLinkError)
            throw SignInError("SignInService.SignInWithCredentials: Uncaught exception during linking", linkError);
        co_await HandleLinkException(linkError);
    }
    // The anonymous user stays signed in until the credential is accepted, so a failure loses no account; the
    // failure is the caller's to report.
    SetUserIdAndIsAnonymous(co_await auth_->SignInWithCredential(std::move(credential)));
    DebugLogWithUser("SignInService.SignInWithCredentials SignInAndRetrieveDataWithCredentialAsync success - ");
}

tasks::Task<> SignInService::SignInAnonymously() {
    return scope_.Start(&SignInService::RunSignInAnonymously, this);
}

tasks::Task<> SignInService::RunSignInAnonymously() {
    // The automatic fallback, sign-out and deletion await this too, so the last two must have
    // removed their user first.
    if (auth_->CurrentUser()) throw InvalidOperationError("Already signed in. Cannot sign in anonymously again.");
    SetUserIdAndIsAnonymous(co_await auth_->SignInAnonymously());
    DebugLogWithUser("SignInService.SignInAnonymously success - ");
}

tasks::Task<> SignInService::SignOutFromAuthProvider() {
    DebugLog("SignInService.SignOutFromAuthProvider");
    const auto user = auth_->CurrentUser();
    if (!user) throw InvalidOperationError("Cannot sign out, with no user is signed in!");
    if (user->isAnonymous) throw InvalidOperationError("Cannot sign out, if user is anonymous!");
    return scope_.Start(&SignInService::RunSignOut, this);
}

tasks::Task<> SignInService::RunSignOut() {
    // The user must go before RunSignInAnonymously, which throws while one is present. userId_ is
    // not cleared, so the hook still finds the old id in UserId, and the property goes straight
    // from the old id to the new one.
    auth_->SignOut();
    OnSignOutFromAuthProvider();
    co_await RunSignInAnonymously();
}

tasks::Task<> SignInService::UnlinkFromAuthProvider(std::string providerId) {
    const auto user = auth_->CurrentUser();
    if (!user) throw InvalidOperationError("Cannot unlink account that is not signed in!");
    if (user->isAnonymous) throw InvalidOperationError("Cannot unlink anonymous user!");
    co_await auth_->Unlink(std::move(providerId));
}

tasks::Task<> SignInService::DeleteUser() {
    return scope_.Start(&SignInService::RunDeleteUser, this);
}

tasks::Task<> SignInService::RunDeleteUser() {
    const auto user = auth_->CurrentUser();
    if (!user) throw InvalidOperationError("Cannot unlink account that is not signed in!");
    if (user->isAnonymous) throw InvalidOperationError("Cannot delete anonymous user!");
    // Deleting the account ends its provider links with it; unlinking first could strand an account that no
    // provider reaches any more when a later step fails.
    if (!co_await ReauthenticateNonAnonymousUser())
        throw InvalidOperationError("Re-authentication failed; the account was not deleted.");
    // The save goes first, under the id copied at the top, while its owner is still signed in. If
    // this step fails, the account is not yet touched and the deletion can be asked for again.
    co_await documents_->Delete(cloud::DocumentPath(CloudSavesCollection, user->userId));
    co_await auth_->DeleteUser();
    InternalDeleteUser();
    co_await RunSignInAnonymously();
}

}  // namespace px::sign_in

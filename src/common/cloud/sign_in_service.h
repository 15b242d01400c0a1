#pragma once

#include <exception>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "common/reactive_assets/reactive_asset.h"
#include "core/rx/property.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "sdk/cloud/authentication.h"
#include "sdk/cloud/documents.h"

namespace px::sign_in {

// Who is signed in to the cloud, and the ways to change it. UserId keys every per-user cloud document. Callers
// start one operation at a time.
class ISignInService {
public:
    virtual ~ISignInService() = default;
    // "" when the service was made with nobody signed in.
    virtual const rx::ReadOnlyProperty<std::string>& UserId() const = 0;
    virtual const std::set<std::string, std::less<>>& SupportedAuthProviders() const = 0;
    // True when nobody was signed in at construction.
    virtual const rx::ReadOnlyProperty<bool>& IsAnonymousUser() const = 0;
    // Keeps a valid provider account; else signs in with the default provider; else, when nobody is signed in,
    // anonymously.
    virtual tasks::Task<> SignInAutomatically() = 0;
    // Throws at the call for an unsupported provider or a user already signed in with one.
    virtual tasks::Task<> SignInWithAuthProvider(std::string providerId) = 0;
    virtual tasks::Task<> SignInAnonymously() = 0;
    // Throws at the call unless a provider user is signed in; ends on a new anonymous user.
    virtual tasks::Task<> SignOutFromAuthProvider() = 0;
    // Deletes a provider user's account and cloud save; ends on a new anonymous user.
    virtual tasks::Task<> DeleteUser() = 0;
};

using SignInServiceReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<ISignInService>>;

// The flow of every sign-in service; a subclass supplies its providers.
class SignInService : public ISignInService {
public:
    // The collection of the cloud copies of the save, one document per user id.
    static constexpr std::string_view CloudSavesCollection = "cloud-saves";

    SignInService(std::shared_ptr<cloud::IAuthentication> auth, std::shared_ptr<cloud::IDocumentStore> documents);
    ~SignInService() override;

    const rx::ReadOnlyProperty<std::string>& UserId() const override { return userId_; }
    const rx::ReadOnlyProperty<bool>& IsAnonymousUser() const override { return isAnonymousUser_; }
    tasks::Task<> SignInAutomatically() override;
    tasks::Task<> SignInWithAuthProvider(std::string providerId) override;
    tasks::Task<> SignInAnonymously() override;
    tasks::Task<> SignOutFromAuthProvider() override;
    tasks::Task<> DeleteUser() override;

    // Writes the flow's debug lines to the log.
    bool EnableDebugLogging = false;

protected:
    virtual tasks::Task<bool> IsCurrentSignInStillValid();
    virtual tasks::Task<> SignInAutomaticallyWithDefaultAuthProvider() = 0;
    virtual tasks::Task<> SignInWithAuthProviderInternal(std::string providerId) = 0;
    // Called when linking a credential collides with another account.
    virtual tasks::Task<> HandleLinkException(std::exception_ptr linkError) = 0;
    virtual void OnSignOutFromAuthProvider() {}
    virtual tasks::Task<bool> ReauthenticateNonAnonymousUser();
    virtual void InternalDeleteUser() {}

    // Signs in with the credential, linking it to the anonymous user when asked. A failure is reported, and the
    // user signed in before stays signed in.
    tasks::Task<> SignInWithCredentials(cloud::AuthCredential credential, bool tryLinkForCurrentUser);
    tasks::Task<> UnlinkFromAuthProvider(std::string providerId);
    void SetUserIdAndIsAnonymous(const cloud::AuthUser& user);
    void DebugLog(std::string_view text) const;

    cloud::IAuthentication& Auth() const { return *auth_; }

private:
    tasks::Task<> RunSignInAutomatically();
    tasks::Task<> RunSignInAnonymously();
    tasks::Task<> RunSignOut();
    tasks::Task<> RunDeleteUser();
    void DebugLogWithUser(std::string_view text) const;

    rx::Property<std::string> userId_;
    std::shared_ptr<cloud::IAuthentication> auth_;
    std::shared_ptr<cloud::IDocumentStore> documents_;
    rx::Property<bool> isAnonymousUser_;
    // Last, so that operations still waiting end before what they use.
    tasks::Scope scope_;
};

}  // namespace px::sign_in

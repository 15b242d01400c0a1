#pragma once

#include <memory>
#include <set>
#include <string>

#include "common/cloud/sign_in_service.h"
#include "sdk/cloud/games_platform.h"

namespace px::sign_in {

// The sign-in service of a phone whose one provider, and default provider, is the platform's games service: the
// player is authenticated there, and its server-side access code signs in to the cloud as a credential, never
// linked to the anonymous account.
class GamesSignInService : public SignInService {
public:
    GamesSignInService(std::shared_ptr<cloud::IAuthentication> auth, std::shared_ptr<cloud::IDocumentStore> documents,
                       std::shared_ptr<cloud::IGamesPlatform> games);

    const std::set<std::string, std::less<>>& SupportedAuthProviders() const override { return providers_; }

    tasks::Task<> SignInWithAuthProviderInternal(std::string providerId) override;
    tasks::Task<> SignInWithGamesPlatform();
    tasks::Task<cloud::AuthCredential> GetGamesCredentials();

protected:
    tasks::Task<> SignInAutomaticallyWithDefaultAuthProvider() override;
    tasks::Task<> HandleLinkException(std::exception_ptr linkError) override;

private:
    std::set<std::string, std::less<>> providers_;
    std::shared_ptr<cloud::IGamesPlatform> games_;
};

}  // namespace px::sign_in

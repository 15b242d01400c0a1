#pragma once

#include <memory>
#include <set>
#include <string>

#include "common/cloud/games_sign_in_service.h"

namespace px::sign_in {

// The sign-in service of the game over the stand-ins: the games platform's flow, and beside it the Apple provider,
// which the settings require before they offer to delete an account. The stand-in's Apple account is the games
// platform's account key at that provider, an account of its own.
class LocalSignInService final : public GamesSignInService {
public:
    LocalSignInService(std::shared_ptr<cloud::IAuthentication> auth, std::shared_ptr<cloud::IDocumentStore> documents,
                       std::shared_ptr<cloud::LocalGamesPlatform> games);

    const std::set<std::string, std::less<>>& SupportedAuthProviders() const override { return providers_; }
    tasks::Task<> SignInWithAuthProviderInternal(std::string providerId) override;

private:
    tasks::Task<> SignInWithApple();

    std::set<std::string, std::less<>> providers_;
    std::shared_ptr<cloud::LocalGamesPlatform> games_;
};

}  // namespace px::sign_in
